/*
 * Keeps the score history as a pugixml document in memory and reads or edits its nodes in place,
 * with no parallel lists of values. Reading a text fills in missing fiches and points first, and
 * the recording methods then count on that when they take a fiche's last point. New scores are
 * appended at the end of their fiche, so document order is time order: the newest scores are read
 * from the end and the oldest are dropped from the front. Writing returns the whole document when
 * it fits one stored text, and otherwise trims a copy in two stages.
 */
#include "MesClass/ecrit/HistoriqueScores.h"

#include <algorithm>
#include <string_view>

#include <pugixml.hpp>

#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

namespace {
// Collects the direct children of that name, to count them or reach them by position. A null
// parent gives an empty list, which is how a history without a "data" element ends up with no
// fiches.
QList<pugi::xml_node> enfants(const pugi::xml_node &parent, const char *nom)
{
    QList<pugi::xml_node> liste;
    for (const pugi::xml_node &enfant : parent.children(nom))
        liste.append(enfant);
    return liste;
}
} // namespace

// The document exists from the start because the methods dereference it unchecked. A moved-from
// history has lost its document and must be assigned again before use.
HistoriqueScores::HistoriqueScores() : m_document(std::make_unique<pugi::xml_document>()) {}
// Defined here, where pugi::xml_document is a complete type: the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
HistoriqueScores::~HistoriqueScores() = default;
HistoriqueScores::HistoriqueScores(HistoriqueScores &&) noexcept = default;
HistoriqueScores &HistoriqueScores::operator=(HistoriqueScores &&) noexcept = default;

HistoriqueScores HistoriqueScores::lire(const QString &texte, int nbFiches)
{
    return lireOctets(texte.toUtf8(), nbFiches);
}

HistoriqueScores HistoriqueScores::lireOctets(const QByteArray &utf8, int nbFiches)
{
    HistoriqueScores historique;
    pugi::xml_document &document = *historique.m_document;
    historique.m_nbFiches = nbFiches;
    historique.m_lisible = XmlTexte::lireData(document, utf8);
    // The flag keeps the result of the first parse, so loading the replacement text does not make
    // an unreadable file look readable.
    if (!historique.m_lisible)
        XmlTexte::lireData(document, Utile::creerXml(0).toUtf8());

    // A history made for fewer tiles, or damaged by hand, is completed with empty results;
    // missing points count as the oldest, so the values kept stay the newest.
    pugi::xml_node data = document.child("data");
    // Counting starts at the fiches already there: 18 in the text for 20 tiles appends two. Fiches
    // beyond the tile count stay in the document.
    for (int i = int(enfants(data, "fiche").size()); i < nbFiches; ++i)
        data.append_child("fiche");
    // Every fiche is completed, even past the tile count. Points 1, 2, 3 become 0, 0, 1, 2, 3.
    for (pugi::xml_node fiche : data.children("fiche")) {
        for (int p = int(enfants(fiche, "point").size()); p < nombrePoints; ++p)
            fiche.prepend_child("point").append_attribute("valeur").set_value(0);
    }
    return historique;
}

int HistoriqueScores::nombreFiches() const
{
    return int(enfants(m_document->child("data"), "fiche").size());
}

QList<int> HistoriqueScores::points(int indexFiche) const
{
    // The menu asks for every tile after each score: walk to the fiche and stop at its fifth
    // point, without listing the fiches or the scores after the points.
    QList<int> valeurs;
    valeurs.reserve(nombrePoints);
    int index = 0;
    for (const pugi::xml_node &fiche : m_document->child("data").children("fiche")) {
        // The index counts "fiche" elements only. A negative or too large one never matches, and
        // the method falls through to five zeros.
        if (index++ != indexFiche)
            continue;
        for (pugi::xml_node point = fiche.child("point"); point && valeurs.size() < nombrePoints;
             point = point.next_sibling("point")) {
            const int valeur = XmlTexte::entier(point, "valeur", 0);
            valeurs.append(valeur >= 0 && valeur <= 3 ? valeur : 0);
        }
        return valeurs;
    }
    return QList<int>(nombrePoints, 0);
}

QList<int> HistoriqueScores::scores(int indexFiche) const
{
    QList<int> valeurs;
    const QList<pugi::xml_node> fiches = enfants(m_document->child("data"), "fiche");
    if (indexFiche < 0 || indexFiche >= fiches.size())
        return valeurs;
    for (const pugi::xml_node &score : fiches.at(indexFiche).children("score"))
        valeurs.append(XmlTexte::texte(score).toInt());
    return valeurs;
}

QList<int> HistoriqueScores::derniersScores(int indexFiche, int nombre) const
{
    // The menu shows each tile's newest scores after every result: reading all fifty scores
    // of each of the twenty fiches was a quarter of the marking's own work.
    QList<int> valeurs;
    if (indexFiche < 0 || nombre <= 0)
        return valeurs;
    int index = 0;
    for (const pugi::xml_node &fiche : m_document->child("data").children("fiche")) {
        if (index++ != indexFiche)
            continue;
        // Walks back from the last child and prepends, which restores the order taken: with scores
        // 4, 7, 9 and two wanted, 9 goes in first, then 7 before it, giving 7, 9. Points share the
        // same parent, hence the test on the name.
        for (pugi::xml_node score = fiche.last_child(); score && valeurs.size() < nombre;
             score = score.previous_sibling())
            if (std::string_view(score.name()) == "score")
                valeurs.prepend(XmlTexte::texte(score).toInt());
        return valeurs;
    }
    return valeurs;
}

int HistoriqueScores::valeurPoint(int score)
{
    if (score == 10)
        return 3;
    if (score == 9)
        return 2;
    return 1;
}

void HistoriqueScores::enregistrerScore(int indexFiche, int score)
{
    const QList<pugi::xml_node> fiches = enfants(m_document->child("data"), "fiche");
    if (indexFiche < 0 || indexFiche >= fiches.size())
        return;
    pugi::xml_node fiche = fiches.at(indexFiche);
    const QList<pugi::xml_node> points = enfants(fiche, "point").mid(0, nombrePoints);
    // Must run from the oldest point to the newest, so that each value is copied before it is
    // overwritten. Points 0, 0, 1, 2, 3 followed by a score of 9 become 0, 1, 2, 3, 2.
    for (int p = 0; p + 1 < points.size(); ++p) {
        pugi::xml_node point = points.at(p);
        // Setting a value on a missing attribute does nothing in pugixml, so the attribute is
        // created first.
        if (!point.attribute("valeur"))
            point.append_attribute("valeur");
        point.attribute("valeur").set_value(points.at(p + 1).attribute("valeur").value());
    }
    pugi::xml_node dernier = points.last();
    if (!dernier.attribute("valeur"))
        dernier.append_attribute("valeur");
    dernier.attribute("valeur").set_value(valeurPoint(score));
    fiche.append_child("score").text().set(score);
}

void HistoriqueScores::corrigerDernierScore(int indexFiche, int score)
{
    const QList<pugi::xml_node> fiches = enfants(m_document->child("data"), "fiche");
    if (indexFiche < 0 || indexFiche >= fiches.size())
        return;
    pugi::xml_node fiche = fiches.at(indexFiche);
    pugi::xml_node dernierScore = fiche.last_child();
    while (dernierScore && std::string_view(dernierScore.name()) != "score")
        dernierScore = dernierScore.previous_sibling();
    // Leaves before anything is changed: with no score to replace, the last point is only filler
    // and must stay as it is.
    if (!dernierScore)
        return;
    dernierScore.text().set(score);
    // No shift here, unlike when a score is recorded: the same test is marked again, so only the
    // fifth point changes, in step with the score replaced above.
    const QList<pugi::xml_node> points = enfants(fiche, "point").mid(0, nombrePoints);
    pugi::xml_node dernier = points.last();
    if (!dernier.attribute("valeur"))
        dernier.append_attribute("valeur");
    dernier.attribute("valeur").set_value(valeurPoint(score));
}

QString HistoriqueScores::texte() const
{
    return QString::fromUtf8(octets());
}

// Builds the copy from the elements it knows instead of deleting the rest. `retire` is only ever
// raised, so the caller must pass it in as false.
void HistoriqueScores::copierUtile(pugi::xml_document &copie, bool &retire) const
{
    copie.reset();
    copie.append_child(pugi::node_declaration);
    pugi::xml_node declaration = copie.first_child();
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    const pugi::xml_node source = m_document->child("data");
    pugi::xml_node data = copie.append_child("data");
    int nbFiches = 0;
    for (const pugi::xml_node &enfant : m_document->children())
        if (enfant.type() != pugi::node_declaration && enfant != source)
            retire = true;
    retire = retire || source.first_attribute();
    for (const pugi::xml_node &enfant : source.children()) {
        const bool fiche = std::string_view(enfant.name()) == "fiche";
        // A tile count of 0 sets no limit on the fiches.
        if (!fiche || (m_nbFiches > 0 && nbFiches >= m_nbFiches)) {
            retire = true;
            continue;
        }
        ++nbFiches;
        pugi::xml_node copieFiche = data.append_child("fiche");
        retire = retire || enfant.first_attribute();
        int nbPoints = 0;
        for (const pugi::xml_node &element : enfant.children()) {
            const std::string_view nom = element.name();
            // A sixth point fails this test and ends in the last branch, where it is left out and
            // reported.
            if (nom == "point" && nbPoints < nombrePoints) {
                ++nbPoints;
                const int valeur = XmlTexte::entier(element, "valeur", 0);
                copieFiche.append_child("point").append_attribute("valeur").set_value(
                    valeur >= 0 && valeur <= 3 ? valeur : 0);
                retire = retire || element.first_child() ||
                         element.first_attribute() != element.last_attribute();
            } else if (nom == "score") {
                const QString texte = XmlTexte::texte(element);
                copieFiche.append_child("score").text().set(texte.toInt());
                const pugi::xml_node contenu = element.first_child();
                // The score is rewritten from its number, so whatever that loses counts as left
                // out: attributes, extra children, or text that differs from the number, such as
                // "07" against "7".
                retire = retire || element.first_attribute() || contenu != element.last_child() ||
                         (contenu && contenu.type() != pugi::node_pcdata) ||
                         texte != QString::number(texte.toInt());
            } else {
                retire = true;
            }
        }
    }
}

QByteArray HistoriqueScores::octets(Rognage *rognage) const
{
    if (rognage)
        *rognage = Rognage::Rien;
    QByteArray texte = XmlTexte::ecrireOctets(*m_document, true);
    qsizetype exces = texte.size() - StoredText::maxBytes;
    if (exces <= 0)
        return texte;

    // Trim a copy, so the history in memory keeps every score. What the menu never reads goes
    // first: a file grown with foreign elements would otherwise refuse every later score.
    pugi::xml_document copie;
    bool etrangers = false;
    copierUtile(copie, etrangers);
    texte = XmlTexte::ecrireOctets(copie, true);
    exces = texte.size() - StoredText::maxBytes;
    if (rognage && etrangers)
        *rognage = Rognage::Etrangers;
    if (exces <= 0)
        return texte;
    // When foreign content was removed too, the value stays Etrangers even though old scores are
    // dropped next.
    if (rognage && !etrangers)
        *rognage = Rognage::AnciensScores;

    const QList<pugi::xml_node> fiches = enfants(copie.child("data"), "fiche");
    // Score counts, in the same positions as `fiches`; they save recounting the elements before
    // each removal and must be lowered along with it.
    QList<qsizetype> nombres;
    for (const pugi::xml_node &fiche : fiches)
        nombres.append(enfants(fiche, "score").size());
    while (exces > 0) {
        // A score element takes at least 20 bytes once indented: drop that many, one at a time
        // from the fiche that holds the most, then measure again.
        bool retire = false;
        // Measuring means writing the whole document again, so removals go in batches: 450 bytes
        // too many drop up to 22 scores before the next measure, and 5 bytes too many still drop
        // one.
        for (qsizetype n = qMax<qsizetype>(1, exces / 20); n > 0; --n) {
            // On a tie the first fiche gives way: counts 3, 5, 5 become 3, 4, 5, then 3, 4, 4.
            const auto plusLongue = std::max_element(nombres.begin(), nombres.end());
            if (plusLongue == nombres.end() || *plusLongue == 0)
                break;
            pugi::xml_node fiche = fiches.at(plusLongue - nombres.begin());
            // The first "score" child is the oldest, since new ones are appended.
            fiche.remove_child(fiche.child("score"));
            --*plusLongue;
            retire = true;
        }
        // Ends the loop once no fiche has a score left; points are not removed to gain room.
        if (!retire)
            break;
        texte = XmlTexte::ecrireOctets(copie, true);
        exces = texte.size() - StoredText::maxBytes;
    }
    return texte;
}
