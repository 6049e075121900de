#pragma once

#include <QString>

/// @brief Small helpers of the written test.
class Utile
{
public:
    /// The text of an empty score history for `nbFiches` fiches: five zero points each.
    static QString creerXml(int nbFiches);
};
