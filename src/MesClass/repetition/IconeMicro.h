#pragma once

#include <QImage>

/// @brief The picture of the title-bar button that opens a rehearsal: a microphone drawn in
/// white on a round ground of the bar's darker blue.
namespace IconeMicro {
QImage image(int cote);
}
