#include "MesClass/reglages/TailleTexte.h"

#include "MesClass/ecrit/AvisMiseDeCote.h"

#include "MesClass/revision/ReglageRevisions.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/GestionPage/MainPages.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteMessage.h"
#include "platform/DebugTrace.h"

#include <QKeyEvent>

TailleTexte::TailleTexte(MainPages *shell) : QObject(shell), m_shell(shell)
{
    lire();
    MonSingleton::getInstance()->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) {
            if (nom == EventNames::tailleTexte)
                changer(valeur);
        });
}

void TailleTexte::lire()
{
    LoadSaveFichierUTF fichier;
    if (fichier.existeFichier(ReglageTexte::nomFichier)) {
        const std::optional<QString> texte = fichier.loadFichier(ReglageTexte::nomFichier);
        const std::optional<ReglageTexte> lu =
            texte ? ReglageTexte::lire(*texte) : std::optional<ReglageTexte>();
        pugi::xml_document document;
        const bool documentLisible = texte && XmlTexte::lireData(document, texte->toUtf8());
        if (lu) {
            m_reglage = *lu;
        } else {
            DebugTrace::write(
                QStringLiteral("unreadable settings file, text size left at 100 %: ") +
                ReglageTexte::nomFichier);
        }
        if (!documentLisible) {
            // Kept aside whole (a folder, a pipe or a link in its place too), so that the next
            // choice is stored and nothing is written over what it held. A readable file
            // without a text size (the review's settings alone) stays.
            m_bloque = !fichier.mettreDeCote(ReglageTexte::nomFichier);
            if (!m_bloque)
                AvisMiseDeCote::signaler(ReglageTexte::nomFichier);
        }
    }
    MonSingleton::getInstance()->echelleTexte = m_reglage.facteur();
}

void TailleTexte::relire()
{
    m_reglage = ReglageTexte();
    m_bloque = false;
    lire();
}

void TailleTexte::enregistrer()
{
    LoadSaveFichierUTF fichier;
    // The daily review's settings share the file: they are written back as they were.
    const QString ancien = fichier.existeFichier(ReglageTexte::nomFichier)
                               ? fichier.loadFichier(ReglageTexte::nomFichier).value_or(QString())
                               : QString();
    const ReglageRevisions revisions = ReglageRevisions::lire(ancien);
    const QString texte =
        revisions.estParDefaut() ? m_reglage.texte() : revisions.dansTexte(m_reglage.texte());
    const bool garde = !m_bloque && fichier.saveFichier(ReglageTexte::nomFichier, texte);
    if (garde) {
        m_echecDit = false;
        return;
    }
    DebugTrace::write(QStringLiteral("text size not kept: ") + ReglageTexte::nomFichier);
    // Told once, on the page shown: the size applies now, the next start will not have it.
    if (m_echecDit || !m_shell)
        return;
    m_echecDit = true;
    const QString raison =
        m_bloque ? QStringLiteral("le fichier des réglages est illisible") : fichier.raisonEchec();
    if (ExtendsClass *page = m_shell->pageCourante())
        BoiteMessage::afficher(page,
                               QStringLiteral("La taille du texte n'a pas pu être gardée pour le "
                                              "prochain démarrage : %1.")
                                   .arg(raison));
}

bool TailleTexte::changer(const QString &sens)
{
    const qreal avant = m_reglage.facteur();
    if (sens == QLatin1String("+"))
        m_reglage.agrandir();
    else if (sens == QLatin1String("-"))
        m_reglage.reduire();
    else if (sens == QLatin1String("0"))
        m_reglage.normal();
    if (m_reglage.facteur() == avant)
        return false;
    MonSingleton::getInstance()->echelleTexte = m_reglage.facteur();
    if (m_shell)
        m_shell->reconstruirePages();
    // Once the pages are laid out again: a failure is told on the new one.
    enregistrer();
    return true;
}

bool TailleTexte::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *cle = static_cast<QKeyEvent *>(event);
        if (cle->modifiers() & Qt::ControlModifier) {
            switch (cle->key()) {
            case Qt::Key_Plus:
            case Qt::Key_Equal:
                changer(QStringLiteral("+"));
                return true;
            case Qt::Key_Minus:
            case Qt::Key_Underscore:
                changer(QStringLiteral("-"));
                return true;
            case Qt::Key_0:
                changer(QStringLiteral("0"));
                return true;
            default:
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
