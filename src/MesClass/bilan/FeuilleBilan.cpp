#include "MesClass/bilan/FeuilleBilan.h"

#include <pugixml.hpp>

#include "kavel/DateHeure/DateHeure.h"
#include "kavel/fichier/XmlTexte.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
QString echapperTexte(QString texte)
{
    return texte.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

QString echapperAttribut(const QString &valeur)
{
    return echapperTexte(valeur).replace(u'"', u"&quot;"_s);
}

QString attribut(const char *nom, const QString &valeur)
{
    return QString::fromLatin1(nom) + u"=\""_s + echapperAttribut(valeur) + u'"';
}

// A mark the line cannot carry (a damaged or hand-edited file) leaves it unmarked.
int marque(const pugi::xml_node &element, int plusPetite, int plusGrande)
{
    const int valeur = XmlTexte::entier(element, "valeur", -2);
    return valeur >= plusPetite && valeur <= plusGrande ? valeur : -2;
}
} // namespace

FeuilleBilan FeuilleBilan::lire(const QByteArray &xml)
{
    FeuilleBilan feuille;
    pugi::xml_document document;
    feuille.m_valide = XmlTexte::lireData(document, xml);
    for (const pugi::xml_node &enfant : document.child("data").children()) {
        if (enfant.type() != pugi::node_element)
            continue;
        ElementBilan element;
        element.balise = QString::fromUtf8(enfant.name());
        // Words in inline markup (<b>, <i>) belong to the line: kept, and saved back whole.
        element.contenu = XmlTexte::texteEntier(enfant);
        for (const pugi::xml_attribute &a : enfant.attributes())
            element.attributs.append({QString::fromUtf8(a.name()), QString::fromUtf8(a.value())});
        if (element.balise == u"phase") {
            element.elimatoire = XmlTexte::entier(enfant, "elimatoire", 0);
            element.points = XmlTexte::entier(enfant, "points", 0);
            element.valeur = marque(enfant, -1, 3);
        } else if (element.balise == u"manoe") {
            element.valeur = marque(enfant, -1, 0);
        } else if (element.balise == u"h0") {
            element.nomfichier = QString::fromUtf8(enfant.attribute("nomfichier").value());
            element.minipoint = XmlTexte::entier(enfant, "minipoint", 0);
            feuille.m_titre = element.contenu;
            feuille.m_nomFichier = element.nomfichier;
            feuille.m_miniPoint = element.minipoint;
        }
        feuille.m_elements.append(element);
    }
    return feuille;
}

QString FeuilleBilan::nomFichierFeuille(int id) const
{
    return m_nomFichier + QString::number(id) + u".xml"_s;
}

void FeuilleBilan::setValeur(int index, int valeur)
{
    if (index < 0 || index >= m_elements.size())
        return;
    ElementBilan &element = m_elements[index];
    if (element.balise == u"phase" || element.balise == u"manoe")
        element.valeur = valeur;
}

int FeuilleBilan::total() const
{
    int somme = 0;
    for (const ElementBilan &element : m_elements)
        if (element.balise == u"phase" && element.valeur >= 0)
            somme += element.valeur;
    return somme;
}

bool FeuilleBilan::elimine() const
{
    for (const ElementBilan &element : m_elements)
        if (element.balise == u"phase" && element.valeur == -1)
            return true;
    return false;
}

int FeuilleBilan::manoeuvre(int rang) const
{
    int vus = 0;
    for (const ElementBilan &element : m_elements)
        if (element.balise == u"manoe" && vus++ == rang)
            return element.valeur;
    return -2;
}

QString FeuilleBilan::verdict() const
{
    const bool manoeuvreReussie = manoeuvre(0) == 0 || manoeuvre(1) == 0;
    return total() > m_miniPoint && !elimine() && manoeuvreReussie ? favorable : insuffisant;
}

int FeuilleBilan::maximum() const
{
    int somme = 0;
    for (const ElementBilan &element : m_elements)
        if (element.balise == u"phase" && element.points > 0)
            somme += element.points;
    return somme;
}

QString FeuilleBilan::raisonInsuffisant() const
{
    QStringList raisons;
    if (total() <= m_miniPoint)
        raisons += u"moins de %1 points"_s.arg(m_miniPoint + 1);
    if (elimine())
        raisons += u"une phase notée E"_s;
    if (manoeuvre(0) != 0 && manoeuvre(1) != 0)
        raisons += u"aucune manœuvre notée BON"_s;
    if (raisons.isEmpty())
        return {};
    QString texte = raisons.join(u", "_s);
    texte[0] = texte[0].toUpper();
    return texte;
}

EntreeBilan FeuilleBilan::entreeListe(const QString &date, const QString &heure) const
{
    EntreeBilan entree;
    entree.date = date;
    entree.heure = heure;
    entree.points = total();
    entree.m1 = manoeuvre(0);
    entree.m2 = manoeuvre(1);
    entree.bilan = verdict();
    return entree;
}

QString FeuilleBilan::texteSauvegarde(const QString &date, const QString &heure) const
{
    QString texte = u"<?xml version=\"1.0\" encoding=\"utf-8\"?><data><p>Sauvegarde du "_s +
                    echapperTexte(date) + u" à "_s + echapperTexte(heure) + u" :</p>"_s;
    const QString leTotal = QString::number(total());
    const QString leVerdict = verdict();
    for (const ElementBilan &element : m_elements) {
        QStringList attributs;
        if (element.balise == u"phase") {
            attributs << attribut("valeur", QString::number(element.valeur))
                      << attribut("elimatoire", QString::number(element.elimatoire))
                      << attribut("points", QString::number(element.points));
        } else if (element.balise == u"manoe") {
            attributs << attribut("valeur", QString::number(element.valeur));
        } else if (element.balise == u"total") {
            attributs << attribut("valeur", leTotal);
        } else if (element.balise == u"final") {
            attributs << attribut("valeur", leVerdict);
        } else if (element.balise == u"h0") {
            attributs << attribut("nomfichier", element.nomfichier)
                      << attribut("minipoint", QString::number(element.minipoint));
        }
        texte += u'<' + element.balise + u' ' + attributs.join(u' ') + u'>' +
                 echapperTexte(element.contenu) + u"</"_s + element.balise + u">\n"_s;
    }
    return texte + u"</data>"_s;
}

QString FeuilleBilan::texteMontre(const QString &paragraphe)
{
    static const QRegularExpression sauvegarde(
        QStringLiteral("^(Sauvegarde du [^<]* à )([0-9]{1,2}h[0-9]{2})( ?:)$"));
    const QRegularExpressionMatch lu = sauvegarde.match(paragraphe);
    if (!lu.hasMatch())
        return paragraphe;
    return lu.captured(1) + DateHeure::heureLisible(lu.captured(2)) + lu.captured(3);
}
