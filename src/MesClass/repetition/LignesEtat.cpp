#include "MesClass/repetition/LignesEtat.h"

#include "kavel/singleton/MonSingleton.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 rouge = 0xD0021B;
} // namespace

LignesEtat::LignesEtat(int largeur, qreal rapport) : m_rapport(rapport)
{
    const int taille = int(MonSingleton::getInstance()->taillePolice * 0.85);
    // Texts keep a margin on both sides that grows with the screen.
    const int largeurTexte = int(largeur - 20 * rapport);
    m_texteMicro = new tondra::AireDeTexte(taille, largeurTexte);
    m_texteMicro->align(u"left"_s);
    addChild(m_texteMicro);
    m_texteMicro->couleur(QString::number(rouge));
    m_texteEtat = new tondra::AireDeTexte(taille, largeurTexte);
    m_texteEtat->align(u"left"_s);
    addChild(m_texteEtat);
    // Nothing to say yet: no placeholder shows before a card is drawn or a recording made.
    m_texteMicro->setText(QString());
    m_texteEtat->setText(QString());
}

void LignesEtat::afficherMicro(const QString &raison)
{
    m_texteMicro->setText(raison.toHtmlEscaped());
}

QString LignesEtat::etat() const
{
    return m_texteEtat->getText();
}

bool LignesEtat::direEtat(const QString &texte)
{
    if (etat() == texte)
        return false;
    m_texteEtat->setText(texte.toHtmlEscaped());
    return true;
}

qreal LignesEtat::disposer(bool micro)
{
    const qreal k = m_rapport;
    qreal y = 0;
    auto gauche = [&](Container *element, qreal ecart) {
        element->setPos(10 * k, y);
        y += element->height() + ecart * k;
    };
    m_texteMicro->setVisible(micro);
    if (m_texteMicro->isVisible())
        gauche(m_texteMicro, 6);
    m_texteEtat->setVisible(!etat().isEmpty());
    if (m_texteEtat->isVisible())
        gauche(m_texteEtat, 6);
    return y;
}

QString LignesEtat::messageNoteNonEnregistree(const QString &raison)
{
    return u"La note n'a pas pu être enregistrée : "_s + raison + u"."_s;
}

QString LignesEtat::messageDureeNonGardee(const QString &raison)
{
    return u"La durée choisie vaut pour cette fois, mais elle n'a pas pu être enregistrée : "_s +
           raison + u"."_s;
}
