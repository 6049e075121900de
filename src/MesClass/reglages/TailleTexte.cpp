#include "MesClass/reglages/TailleTexte.h"

#include "MesClass/revision/ReglageRevisions.h"
#include "kavel/GestionPage/MainPages.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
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
        if (lu)
            m_reglage = *lu;
        else
            DebugTrace::write(
                QStringLiteral("unreadable settings file, text size left at 100 %: ") +
                ReglageTexte::nomFichier);
    }
    MonSingleton::getInstance()->echelleTexte = m_reglage.facteur();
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
    if (!fichier.saveFichier(ReglageTexte::nomFichier, texte))
        DebugTrace::write(QStringLiteral("text size not kept: ") + ReglageTexte::nomFichier);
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
    enregistrer();
    if (m_shell)
        m_shell->reconstruirePages();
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
