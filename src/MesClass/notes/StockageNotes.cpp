#include "MesClass/notes/StockageNotes.h"

#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "platform/DebugTrace.h"

StockageNotes::StockageNotes(LoadSaveFichierUTF *fichier, const QString &nomFichier,
                             QObject *parent)
    : QObject(parent), m_fichier(fichier), m_nomFichier(nomFichier)
{}

std::optional<QList<FichierNotes::Note>> StockageNotes::lire()
{
    const std::optional<QString> texte = m_fichier->loadFichier(m_nomFichier);
    const std::optional<QList<FichierNotes::Note>> lues =
        texte ? FichierNotes::lire(*texte) : std::nullopt;
    if (!lues)
        mettreDeCote();
    return lues;
}

void StockageNotes::mettreDeCote()
{
    // The user's texts are never lost to the next save: the unreadable file moves aside whole.
    if (m_fichier->mettreDeCote(m_nomFichier)) {
        emit message(messageMisDeCote());
        return;
    }
    m_stockageBloque = true;
    DebugTrace::write(QStringLiteral("notes illisibles laissées en place, rien ne sera écrit: ") +
                      m_nomFichier);
}

bool StockageNotes::enregistrer(const QList<FichierNotes::Note> &notes)
{
    if (m_stockageBloque) {
        emit message(messageEchec(QStringLiteral("le fichier des notes est illisible")));
        return false;
    }
    if (notes.isEmpty()) {
        if (m_fichier->existeFichier(m_nomFichier))
            m_fichier->deleteFichier(m_nomFichier);
        return true;
    }
    const QString document = FichierNotes::ecrire(notes);
    if (!FichierNotes::tient(document)) {
        DebugTrace::write(QStringLiteral("erreur pour notes de plus de 65535 octets ") +
                          m_nomFichier);
        emit message(messageEchec(QStringLiteral("les notes de cette page sont pleines")));
        return false;
    }
    if (!m_fichier->saveFichier(m_nomFichier, document)) {
        // The notes stay on screen as they are: the next change saves them all again.
        emit message(messageEchec(m_fichier->raisonEchec()));
        return false;
    }
    return true;
}

QString StockageNotes::messageEchec(const QString &raison)
{
    return QStringLiteral("La note n'a pas pu être enregistrée : ") + raison + QLatin1Char('.');
}

QString StockageNotes::messageMisDeCote()
{
    return QStringLiteral("Le fichier des notes était abîmé ; il a été mis de côté et "
                          "recommencé.");
}
