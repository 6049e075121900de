#pragma once

#include <QString>

/// @brief Names of the events of the general channel, with the value each one carries.
namespace EventNames {
inline const QString exterieur = QStringLiteral("exterieur");                       // empty
inline const QString inputReponseX = QStringLiteral("inputReponseX");               // x, pixels
inline const QString largeurInputQuestion = QStringLiteral("largeurInputQuestion"); // width
inline const QString posiInputQuestion = QStringLiteral("posiInputQuestion");       // y, pixels
inline const QString hauteurInputQuestion = QStringLiteral("hauteurInputQuestion"); // height
inline const QString modeStageText = QStringLiteral("modeStageText");               // "0" or "1"
inline const QString stageTextSuite = QStringLiteral("stageTextSuite");             // text to show
/// Before stageTextSuite: what the keyboard's action key does, "suivant" or "ok".
inline const QString toucheAction = QStringLiteral("toucheAction");
/// Before stageTextSuite: the top (y, pixels) of what the field answers, kept above the
/// keyboard with it.
inline const QString hautBlocChamp = QStringLiteral("hautBlocChamp");
inline const QString stageTextVisible = QStringLiteral("stageTextVisible"); // empty
inline const QString validerGestionStageText = QStringLiteral("validerGestionStageText");
inline const QString annulerGestionStageText = QStringLiteral("annulerGestionStageText");
inline const QString changerReponse = QStringLiteral("changerReponse");     // the field's text
inline const QString questionSuivante = QStringLiteral("questionSuivante"); // the field's text
inline const QString stageText = QStringLiteral("stageText");               // question 1 to 10
inline const QString sauvegardeScoreEcrit = QStringLiteral("sauvegardeScoreEcrit"); // 0 to 10
inline const QString calculPoints = QStringLiteral("calculPoints");                 // empty
inline const QString boitededialogue = QStringLiteral("boitededialogue");           // Oui/Non
inline const QString eveSupSauvEcrits = QStringLiteral("EveSupSauvEcrits");         // Oui/Non
inline const QString eveSupSauvErreurs = QStringLiteral("EveSupSauvErreurs");       // Oui/Non
inline const QString eveSupSauvBilans = QStringLiteral("EveSupSauvBilans");         // Oui/Non
inline const QString rechargeSauvegardeBilan = QStringLiteral("rechargeSauvegardeBilan");
inline const QString suprimerElementObjet = QStringLiteral("suprimerElementObjet"); // index
inline const QString ajoutDunTexte = QStringLiteral("Ajoutduntexte");
inline const QString ajoutUnePhoto = QStringLiteral("Ajoutunephoto");
inline const QString ajoutUnBiblio = QStringLiteral("Ajoutunbibiblio");
inline const QString ajoutModifier = QStringLiteral("Ajoutmodifier");
inline const QString ajoutSupprimer = QStringLiteral("Ajoutsupprimer");
inline const QString ajoutAnnuler = QStringLiteral("Ajoutannuler");
inline const QString imageChargerRoll = QStringLiteral("imageChargerRoll");
inline const QString imageChargerUI = QStringLiteral("imageChargerUI");
inline const QString imageDeGestureTraiter = QStringLiteral("imageDeGestureTraiter");
inline const QString annulerImageDeGestureTraiter = QStringLiteral("AnnulerImageDeGestureTraiter");
inline const QString imagerchargerdufile = QStringLiteral("imagerchargerdufile");
inline const QString erreur = QStringLiteral("erreur");                       // a French message
inline const QString confirmation = QStringLiteral("confirmation");           // Oui/Non
inline const QString adresseNonOuverte = QStringLiteral("adresseNonOuverte"); // the address
inline const QString lireStageText = QStringLiteral("lireStageText");         // empty
inline const QString texteStageText = QStringLiteral("texteStageText"); // the open field's text
// A save below the top page failed: the top page tells the user (a French message).
inline const QString echecEnregistrement = QStringLiteral("echecEnregistrement");
// A rehearsal was marked: the card's key and the mark, "oral4 2".
inline const QString noteRepetition = QStringLiteral("noteRepetition");
inline const QString erreursModifiees = QStringLiteral("erreursModifiees"); // empty
// The review record changed (answers marked or counted as right).
inline const QString revisionsModifiees = QStringLiteral("revisionsModifiees");   // empty
inline const QString corrigerScoreEcrit = QStringLiteral("corrigerScoreEcrit");   // 0 to 10
inline const QString phaseExamenTerminee = QStringLiteral("phaseExamenTerminee"); // its name
inline const QString tailleTexte = QStringLiteral("tailleTexte");                 // "+", "-" or "0"
// The storage folder was replaced (an import, a return to the data before it): every page
// leaves for the home grid, which shows the message (a French message).
// A damaged stored file was kept aside and started afresh: the top page tells it (a French
// message).
inline const QString fichierMisDeCote = QStringLiteral("fichierMisDeCote");
inline const QString donneesRemplacees = QStringLiteral("donneesRemplacees");
// The open field took all it can hold: what was typed over it was not taken (empty).
// A message for the page shown, whichever it is (the end of a backup whose page was left).
inline const QString messagePageMontree = QStringLiteral("messagePageMontree");
inline const QString longueurMaxAtteinte = QStringLiteral("longueurMaxAtteinte");

/// Numbers travel as decimal text; receivers keep the integer part (a non-number gives 0).
int toInt(const QString &value);
} // namespace EventNames
