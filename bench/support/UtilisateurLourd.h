#pragma once

#include "tondra/egalite/BanqueQuestions.h"

#include <QMap>
#include <QString>

/// What the benchmarks that play a heavy user start from: the shipped bank, the typings the
/// content test proves against it, and the stored files of a user who has taken a thousand
/// tests and missed every question once.
namespace UtilisateurLourd {
struct Saisie
{
    QString juste;
    QString faux;
};
/// Which of a position's typings the table gives.
enum class Choix
{
    Premiere,
    PlusLongue
};

/// The bank the app ships (invalid when it cannot be read).
BanqueQuestions banque();
/// One accepted and one refused typing per bank position, from the table of typed answers.
QMap<int, Saisie> saisies(Choix choix);
/// 50 scores on every fiche and a mistakes file holding every row of the bank; with
/// `journal`, the dated journal of those tests too.
void remplirStockage(const BanqueQuestions &banque, bool journal);
} // namespace UtilisateurLourd
