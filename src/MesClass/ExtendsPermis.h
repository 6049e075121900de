#pragma once

#include "kavel/ScrollMain/ScrollMain.h"

#include <QPointer>
#include <QUrl>

#include "kavel/fichier/StoredText.h"
#include "platform/NativeTextField.h"

/// @brief The shell layer that owns the one native text field and opens the external address.
/// The field is driven by events: callers send its geometry and mode, then the text to show;
/// the shell sends back what was typed ("changerReponse", "questionSuivante").
class ExtendsPermis : public ScrollMain
{
    Q_OBJECT
public:
    ExtendsPermis(Stage *stage, const ScreenMetrics &metrics);
    ~ExtendsPermis() override;

    /// Longest note the field accepts (mode 1); one note of this length always fits its file.
    /// A note's field takes what one stored text can hold (a character is at least a byte);
    /// whether the page's notes file still has room is told when the note is saved.
    static constexpr int longueurMaxChamp = StoredText::maxBytes;
    /// Longest answer the field accepts (mode 0): far beyond any real answer.
    static int longueurMaxMode(int mode);

    QString urlAppStore;
    int inputReponseX = 0;
    int posiYstage = 0;
    int largeurInputQuestion = 0;
    int hauteurInputQuestion = 0;
    int modeStageText = 0;

    NativeTextField *champTexte() const { return m_champ; }
    /// How far the screen is pushed up so that the open field and what it answers stay above
    /// the on-screen keyboard; 0 while it is down.
    int decalageClavier() const { return m_decalage; }

    /// What the box says above an address that no program could open.
    static QString texteAdresseNonOuverte(const QUrl &adresse);

private:
    void creerStageText();
    void placerStageText(const QString &texte);
    void cacherStageText();
    void abonnerChamp();
    void gestionClavier(int keyCode);
    void gestionFocus();
    void gestionEvenement(const QString &nom, const QString &valeur);
    void montrerAdresse(const QUrl &adresse);
    /// The field's rectangle on the screen: the page's own, through the page's placing (a page
    /// kept across a turn of the screen is fitted) and the push above the keyboard.
    QRect rectangleEcran(const QRect &surLaPage) const;
    void suivreClavier();
    void poserDecalage(int decalage);
    /// A finger or a pressed button is down: a tap is under way.
    static bool toucherEnCours();
    /// Follows the keyboard again once the tap under way is over.
    void attendreFinDuToucher();

    QPointer<NativeTextField> m_champ;
    bool m_masquage = false;
    QRect m_rectChamp;
    /// Said before the next field; then the open field's own.
    int m_hautBloc = -1;
    int m_hautBlocChamp = 0;
    QString m_toucheAction;
    int m_decalage = 0;
    /// A tap under way waits to bring the page down.
    bool m_attenteToucher = false;
};
