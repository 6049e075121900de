#include "kavel/texte/BoiteMessage.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/Stage.h"
#include "platform/SystemClipboard.h"

BoiteMessage::BoiteMessage(const QString &message, const QString &adresse, QGraphicsItem *parent)
    : Container(parent), m_texteAdresse(adresse)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const int H = s->hauteurEcran;
    const qreal r = s->rapportX;
    const int w = int(0.8 * W);
    const qreal marge = 10 * r;

    // The veil takes every tap that misses the panel, so nothing below can be reached.
    graphics().fillRect(QRectF(0, 0, W, H), 0xAAAAAA, 0.3);

    auto *panneau = new Container;
    m_message = new kavel::AireDeTexte(s->taillePolice, w);
    m_message->align(QStringLiteral("center"));
    m_message->setText2(message);
    m_message->setMouseEnabled(false);
    panneau->addChild(m_message);
    qreal y = m_message->textBox()->boxHeight();

    if (!adresse.isEmpty()) {
        m_adresse = new kavel::AireDeTexte(s->taillePolice, w);
        m_adresse->align(QStringLiteral("center"));
        m_adresse->couleur(QString::number(s->couleurBarre));
        m_adresse->setBold(true);
        m_adresse->setText2(adresse);
        m_adresse->setMouseEnabled(false);
        m_adresse->setPos(0, y + marge);
        panneau->addChild(m_adresse);
        y += marge + m_adresse->textBox()->boxHeight();
    }

    const int largeurBouton = w / 3;
    m_ok =
        new BoutonCouleur(QStringLiteral("OK"), largeurBouton, 0xFFFFFF, 0x000000, s->taillePolice);
    panneau->addChild(m_ok);
    if (!adresse.isEmpty()) {
        m_copier = new BoutonCouleur(QStringLiteral("Copier"), largeurBouton, 0xFFFFFF, 0x000000,
                                     s->taillePolice);
        m_copier->setPosition(0.1 * w, y + marge);
        m_ok->setPosition(0.9 * w - largeurBouton, y + marge);
        panneau->addChild(m_copier);
        connect(m_copier, &Container::clicked, this, [this] {
            SystemClipboard::copy(m_texteAdresse);
            m_copier->setText(texteCopie());
        });
    } else {
        m_ok->setPosition(w / 2.0 - largeurBouton / 2.0, y + marge);
    }
    const qreal hauteur = y + marge + m_ok->corps().height();
    panneau->graphics().fillRect(QRectF(-marge, -marge, w + 2 * marge, hauteur + 2 * marge),
                                 0xFFFFFF);
    panneau->setPosition(W / 2.0 - w / 2.0, H / 2.0 - hauteur / 2);
    addChild(panneau);

    connect(m_ok, &Container::clicked, this, [this] { fermer(); });
}

void BoiteMessage::fermer()
{
    if (!isVisible())
        return;
    // The second tap of a double tap on "OK" is not for the page under the message.
    if (Stage *stage = Stage::instance())
        stage->endTap();
    setVisible(false);
    emit fermee();
}

BoiteMessage *BoiteMessage::ouverteSur(const Container *hote)
{
    if (!hote)
        return nullptr;
    for (QGraphicsItem *enfant : hote->childItems())
        if (auto *boite = dynamic_cast<BoiteMessage *>(enfant); boite && boite->isVisible())
            return boite;
    return nullptr;
}

BoiteMessage *BoiteMessage::afficher(Container *hote, const QString &message,
                                     const QString &adresse)
{
    auto *boite = new BoiteMessage(message, adresse);
    hote->addChild(boite);
    // Above what the page adds after it: a page made again (after an import) lays out its
    // content once its file is read, later than the message it was given.
    boite->setZValue(1e6);
    connect(boite, &BoiteMessage::fermee, boite, [hote, boite] {
        hote->removeChild(boite);
        // "OK" is still delivering the tap that closed it.
        boite->deleteLater();
    });
    return boite;
}
