#include "kavel/texte/CouleursTexte.h"

#include <algorithm>
#include <cmath>

namespace {
double canal(quint32 valeur)
{
    const double c = valeur / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(quint32 couleur)
{
    return 0.2126 * canal((couleur >> 16) & 0xFF) + 0.7152 * canal((couleur >> 8) & 0xFF) +
           0.0722 * canal(couleur & 0xFF);
}
} // namespace

double CouleursTexte::contraste(quint32 premier, quint32 second)
{
    const double a = luminance(premier);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
