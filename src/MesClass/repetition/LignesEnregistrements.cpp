#include "MesClass/repetition/LignesEnregistrements.h"

#include "kavel/DateHeure/DateHeure.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 gris = 0x777777;
} // namespace

LignesEnregistrements::LignesEnregistrements(int largeur, qreal rapport)
    : m_largeur(largeur), m_rapport(rapport)
{}

void LignesEnregistrements::afficher(const QList<DossierEnregistrements::Enregistrement> &liste,
                                     const QString &vide)
{
    for (BoutonCouleur *b : std::as_const(m_boutonsEcouter))
        b->disconnect(this);
    for (BoutonCouleur *b : std::as_const(m_boutonsSupprimer))
        b->disconnect(this);
    m_boutonsEcouter.clear();
    m_boutonsSupprimer.clear();
    deleteChildren();

    const MonSingleton *singleton = MonSingleton::getInstance();
    const int W = m_largeur;
    const int T = singleton->taillePolice;
    const qreal k = m_rapport;
    const int taille = int(T * 0.8);
    qreal y = 0;
    if (liste.isEmpty()) {
        auto *ligneVide = new tondra::AireDeTexte(int(T * 0.85), int(W - 20 * k));
        ligneVide->couleur(QString::number(gris));
        ligneVide->setText(vide);
        ligneVide->setPos(10 * k, 0);
        addChild(ligneVide);
    }
    for (int i = 0; i < liste.size(); ++i) {
        const DossierEnregistrements::Enregistrement &e = liste.at(i);
        auto *date = new tondra::AireDeTexte(taille, int(W * 0.36));
        date->setText(DateHeure::date(e.moment) + u"<br/>"_s + DateHeure::heureLisible(e.moment));
        auto *ecoute = new BoutonCouleur(u"Écouter"_s, int(W * 0.28), singleton->couleurBouton,
                                         0xFFFFFF, taille);
        auto *suppression =
            new BoutonCouleur(u"Supprimer"_s, int(W * 0.28), 0xFFFFFF, 0x000000, taille);
        const qreal h = qMax(date->height(), ecoute->height());
        date->setPos(10 * k, y + (h - date->height()) / 2);
        ecoute->setPos(W * 0.40, y + (h - ecoute->height()) / 2);
        suppression->setPos(W - 10 * k - suppression->width(), y + (h - suppression->height()) / 2);
        addChild(date);
        addChild(ecoute);
        addChild(suppression);
        const QString chemin = e.chemin;
        connect(ecoute, &Container::clicked, this, [this, chemin] { emit ecouter(chemin); });
        connect(suppression, &Container::clicked, this, [this, i] { emit supprimer(i); });
        m_boutonsEcouter.append(ecoute);
        m_boutonsSupprimer.append(suppression);
        y += h + 10 * k;
    }
}
