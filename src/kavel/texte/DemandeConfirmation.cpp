#include "kavel/texte/DemandeConfirmation.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"

DemandeConfirmation::DemandeConfirmation(Container *page) : QObject(page), m_page(page)
{
    MonSingleton::getInstance()->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) {
            if (nom == EventNames::confirmation && estOuverte())
                repondre(valeur);
        });
}

DemandeConfirmation::~DemandeConfirmation()
{
    MonSingleton::getInstance()->dispatcherEvenement.removeAll(this);
    if (m_dialogue)
        m_dialogue->release();
}

void DemandeConfirmation::demander(const QString &texte, std::function<void()> siOui,
                                   std::function<void()> siNon)
{
    if (estOuverte())
        return;
    m_siOui = std::move(siOui);
    m_siNon = std::move(siNon);
    m_dialogue = new BoiteDeDialogue(texte);
    m_dialogue->nom = EventNames::confirmation;
    // Last child: above the page, its veil takes every tap, the back zone's too.
    m_page->addChild(m_dialogue);
}

BoiteDeDialogue *DemandeConfirmation::dialogue() const
{
    return m_dialogue.data();
}

bool DemandeConfirmation::estOuverte() const
{
    return m_dialogue && m_dialogue->isVisible();
}

void DemandeConfirmation::repondreNon()
{
    if (estOuverte())
        repondre(QStringLiteral("Non"));
}

void DemandeConfirmation::fermer()
{
    if (!m_dialogue)
        return;
    BoiteDeDialogue *dialogue = m_dialogue;
    m_dialogue = nullptr;
    dialogue->release();
    dialogue->setVisible(false);
    m_page->removeChild(dialogue);
    // Its button may still be delivering the tap that answered.
    dialogue->deleteLater();
    m_siOui = nullptr;
    m_siNon = nullptr;
}

void DemandeConfirmation::repondre(const QString &valeur)
{
    std::function<void()> suite = valeur == QStringLiteral("Oui") ? m_siOui : m_siNon;
    fermer();
    if (suite)
        suite();
}
