#pragma once

#include "MesClass/ExtendsPermis.h"

class TailleTexte;

/// @brief The app's entry object: sets the app colours and the external address, then opens
/// the home grid.
class Main final : public ExtendsPermis
{
    Q_OBJECT
public:
    Main(Stage *stage, const ScreenMetrics &metrics);

    /// The text size setting; the window passes it its keys.
    TailleTexte *tailleTexte() const { return m_tailleTexte; }

    /// Where the external-link button leads: the road-safety authority's page on the licence.
    inline static const QString adresseExterieure =
        QStringLiteral("https://www.securite-routiere.gouv.fr/passer-son-permis-de-conduire");
    /// The home grid's index file.
    inline static const QString nomIndex = QStringLiteral("index");
    /// The authors' contact address: the mail button of the information menu writes to it.
    inline static const QString adresseAuteurs = QStringLiteral("contact@permisd-revision.fr");

private:
    TailleTexte *m_tailleTexte = nullptr;
};
