#include "MesClass/notes/EditeurNote.h"

#include "MesClass/ExtendsPermis.h"
#include "MesClass/notes/PagePlus.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/GestionStageText.h"

#include <QLocale>

EditeurNote::EditeurNote()
{
    MonSingleton *singleton = MonSingleton::getInstance();
    m_editeur = new GestionStageText;
    m_editeur->setVisible(false);
    m_message = new kavel::AireDeTexte(singleton->taillePolice, m_editeur->largeur);
    m_message->couleur(QStringLiteral("0xB00000"));
    m_message->setText2(PagePlus::messageTropLong());
    m_message->setPos(m_editeur->posiX, m_editeur->posiY + m_editeur->hauteur + m_editeur->ecarte);
    m_message->setVisible(false);
    m_editeur->addChild(m_message);
}

void EditeurNote::ouvrir(const QString &texte)
{
    m_message->setVisible(false);
    m_editeur->setVisible(true);
    m_texteOuvert = texte;
    m_editeur->setText(m_texteOuvert);
}

void EditeurNote::fermer()
{
    m_editeur->setVisible(false);
    m_message->setVisible(false);
}

void EditeurNote::annuler()
{
    fermer();
    m_refusEnAttente = false;
}

void EditeurNote::remettre(const QString &texte)
{
    m_editeur->setText(texte);
}

QString EditeurNote::lireBrouillon()
{
    m_brouillon.clear();
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::lireStageText, QString());
    return m_brouillon;
}

void EditeurNote::signalerLimite(qsizetype nonPris)
{
    m_message->setText2(messageLimite(nonPris, ExtendsPermis::longueurMaxChamp));
    m_message->setVisible(true);
}

QString EditeurNote::messageLimite(qsizetype nonPris, qsizetype longueurMax)
{
    if (nonPris <= 0)
        return PagePlus::messageLimite();
    const QLocale francais(QLocale::French, QLocale::France);
    return QStringLiteral("Une note ne peut pas dépasser %1 caractères : la fin de ce que vous "
                          "avez ajouté, %2, n'a pas été prise.")
        .arg(francais.toString(longueurMax),
             francais.toString(nonPris) +
                 (nonPris > 1 ? QStringLiteral(" caractères") : QStringLiteral(" caractère")));
}

void EditeurNote::refuser(const QString &texte)
{
    m_message->setText2(PagePlus::messageTropLong());
    m_message->setVisible(true);
    m_refusEnAttente = true;
    m_texteRefuse = texte;
}

void EditeurNote::revenirAuTexteRefuse()
{
    if (!m_refusEnAttente)
        return;
    m_refusEnAttente = false;
    m_editeur->setText(m_texteRefuse);
}
