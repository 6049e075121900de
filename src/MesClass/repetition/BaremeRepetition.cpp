#include "MesClass/repetition/BaremeRepetition.h"

#include "MesClass/repetition/ContourBouton.h"
#include "kavel/DateHeure/DateHeure.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

BaremeRepetition::BaremeRepetition(FichierRepetitions &fichier,
                                   const QList<PhaseRepetition::Niveau> &bareme, int largeur,
                                   qreal rapport)
    : m_fichier(fichier), m_rapport(rapport)
{
    const MonSingleton *singleton = MonSingleton::getInstance();
    const int W = largeur;
    const int T = singleton->taillePolice;
    auto texte = [&](int taille) {
        auto *aire = new tondra::AireDeTexte(taille, int(W - 20 * rapport));
        aire->align(u"left"_s);
        addChild(aire);
        return aire;
    };

    m_titre = texte(T);
    m_titre->gras(u"true"_s);
    m_titre->setText(u"Votre note, sur le barème de l'examinateur :"_s);
    for (const PhaseRepetition::Niveau &niveau : bareme) {
        auto *b = new BoutonCouleur(niveau.code, int(2 * T), singleton->couleurBouton, 0xFFFFFF,
                                    int(T * 1.2));
        addChild(b);
        b->valeur = niveau.code;
        const QString code = niveau.code;
        connect(b, &Container::clicked, this, [this, code] { emit note(code); });
        m_boutons.append(b);
        auto *sens = new tondra::AireDeTexte(int(T * 0.85), int(W - 30 * rapport - 2 * T));
        sens->setText(niveau.sens);
        addChild(sens);
        m_sens.append(sens);
    }
    m_derniere = texte(int(T * 0.85));
}

void BaremeRepetition::afficher(bool fiche, const std::optional<FichierRepetitions::Note> &note)
{
    QString texte;
    if (!fiche)
        texte = u"Tirez une fiche, répondez, puis notez-vous."_s;
    else if (!note)
        texte = u"Pas encore de note pour cette fiche."_s;
    else
        texte = u"Votre dernière note pour cette fiche : <b>"_s + note->valeur + u"</b>"_s +
                (note->date.isValid() ? u", le "_s + DateHeure::date(note->date) : QString()) +
                u"."_s;
    m_derniere->setText(texte);
    const quint32 couleur = MonSingleton::getInstance()->couleurBouton;
    for (BoutonCouleur *b : std::as_const(m_boutons))
        ContourBouton::colorer(b, note && note->valeur == b->valeur ? 0x1E7B34 : couleur,
                               m_rapport);
}

qreal BaremeRepetition::disposer()
{
    const qreal k = m_rapport;
    qreal y = 0;
    m_titre->setPos(10 * k, y);
    y += m_titre->height() + 8 * k;
    for (int i = 0; i < m_boutons.size(); ++i) {
        BoutonCouleur *b = m_boutons.at(i);
        tondra::AireDeTexte *sens = m_sens.at(i);
        b->setPos(10 * k, y);
        sens->setPos(20 * k + b->width(), y + qMax<qreal>(0, (b->height() - sens->height()) / 2));
        y += qMax(b->height(), sens->height()) + 8 * k;
    }
    m_derniere->setPos(10 * k, y);
    y += m_derniere->height() + 14 * k;
    return y;
}

BaremeRepetition::Resultat BaremeRepetition::garderNote(const QString &cle, const QString &code)
{
    m_fichier = FichierRepetitions::charger(CoreServices::storage());
    if (!m_fichier.ajouterNote(cle, code, CoreServices::clock().localDateTime()))
        return Resultat::RienAjoute;
    if (const std::optional<QString> erreur = m_fichier.enregistrer(CoreServices::storage())) {
        DebugTrace::write(u"erreur pour "_s + *erreur + u" "_s + FichierRepetitions::nomFichier);
        emit noteNonGardee(*erreur);
        // The scale shows what is stored, not the mark refused.
        m_fichier = FichierRepetitions::charger(CoreServices::storage());
        return Resultat::Refusee;
    }
    return Resultat::Gardee;
}
