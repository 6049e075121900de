#pragma once

#include <QString>

/// @brief The app's fixed addresses, read by the shell (the external link) and by the pages
/// (the authors' mail button), so that no page reaches up into the shell for them.
class ReglagesApp final
{
public:
    /// Where the external-link button leads: the road-safety authority's page on the licence.
    inline static const QString adresseExterieure =
        QStringLiteral("https://www.securite-routiere.gouv.fr/passer-son-permis-de-conduire");
    /// The authors' contact address: the mail button of the information menu writes to it.
    inline static const QString adresseAuteurs = QStringLiteral("contact@permisd-revision.fr");
};
