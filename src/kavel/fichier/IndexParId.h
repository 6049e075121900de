#pragma once

#include <QByteArray>
#include <QHash>

#include <pugixml.hpp>

/// @brief The first child element of one name under a parent for each value of its `id`
/// attribute (a missing one reads as empty), found without walking every child at each
/// lookup: a heavy user's mistakes file holds hundreds of entries, and a marked fiche looks
/// each of its rows up several times. Built on the first lookup. Where two children of that
/// name share an id, every lookup walks the children as before, since the first one must be
/// found each time.
///
/// The owner tells the index of each child of that name it adds or removes under the parent.
class IndexParId
{
public:
    explicit IndexParId(const char *nom) : m_nom(nom) {}

    /// The first child named as the index under `parent` whose id is `id`, or a null node.
    pugi::xml_node trouver(const pugi::xml_node &parent, const QByteArray &id);
    /// A child of that id was added, none of that id being left before it.
    void ajoute(const QByteArray &id, const pugi::xml_node &noeud);
    /// The first child of that id was removed.
    void retire(const QByteArray &id);

private:
    const char *m_nom;
    QHash<QByteArray, pugi::xml_node> m_noeuds;
    bool m_construit = false;
    bool m_doublons = false;
};
