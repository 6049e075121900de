#include "MesClass/repetition/AffichageFiche.h"

#include <pugixml.hpp>

#include "MesClass/guide/LecturePage.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
constexpr quint32 gris = 0x777777;
} // namespace

AffichageFiche::AffichageFiche(int largeur, qreal rapport) : m_largeur(largeur), m_rapport(rapport)
{
    const int W = largeur;
    const int T = MonSingleton::getInstance()->taillePolice;
    auto texte = [&](int taille, const QString &alignement) {
        auto *aire = new tondra::AireDeTexte(taille, W - 20);
        aire->align(alignement);
        addChild(aire);
        return aire;
    };

    m_texteFiche = texte(T + 5, u"center"_s);
    m_texteFiche->gras(u"true"_s);
    m_texteQuestion = texte(T, u"center"_s);
    m_texteConsigne = texte(int(T * 0.85), u"center"_s);
    m_texteConsigne->couleur(QString::number(gris));
    m_texteConsigne->italique(u"true"_s);
}

void AffichageFiche::afficher(const PhaseRepetition &phase, int fiche, const QString &question)
{
    if (fiche == 0) {
        m_texteFiche->setText(u"Aucune fiche tirée"_s);
        m_texteQuestion->setText(phase.genre() == PhaseRepetition::Genre::Oral
                                     ? u"Tirez une des douze fiches, comme l'examinateur vous le "
                                       u"fera faire."_s
                                     : u"Tirez un des six thèmes, comme à l'examen."_s);
        m_texteConsigne->setText(QString());
    } else {
        m_texteFiche->setText(phase.libelle(fiche).toHtmlEscaped());
        m_texteQuestion->setText(question.toHtmlEscaped());
        m_texteConsigne->setText(phase.consigne());
    }
}

qreal AffichageFiche::disposer()
{
    const int W = m_largeur;
    const qreal k = m_rapport;
    qreal y = 0;
    auto centrer = [&](Container *element, qreal ecart) {
        element->setPos(W / 2.0 - element->width() / 2, y);
        y += element->height() + ecart * k;
    };
    centrer(m_texteFiche, 2);
    centrer(m_texteQuestion, 4);
    centrer(m_texteConsigne, 4);
    return y;
}

bool AffichageFiche::lireQuestion(const QByteArray &data, QString &question)
{
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return false;
    for (const pugi::xml_node &element : racine->children("h1")) {
        question = LecturePage::texte(element);
        break;
    }
    return true;
}
