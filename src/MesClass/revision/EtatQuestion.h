#pragma once

#include "MesClass/revision/ModeleFsrs.h"

#include <QDate>

/// @brief What the review record keeps of one question: its memory now, when it was first and
/// last answered, and its memory before the last answer, so that a refused answer the
/// candidate then counts as right can be graded again.
struct EtatQuestion
{
    ModeleFsrs::Etat memoire;
    QDate premiere;
    QDate derniere;
    int revues = 0;
    ModeleFsrs::Note premiereNote = ModeleFsrs::Bien;
    /// Before the last answer; `derniereAvant` is invalid when that answer was the first.
    ModeleFsrs::Etat memoireAvant;
    QDate derniereAvant;
};
