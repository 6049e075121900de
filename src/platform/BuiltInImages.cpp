#include "platform/BuiltInImages.h"

#include "platform/ImageFile.h"

#include <QFile>
#include <QHash>

// The resource lives in the static ui library: make sure its registration is linked in and run
// before the first picture is asked for, whichever executable uses the library.
static void initWidgetImages()
{
    Q_INIT_RESOURCE(permisd_widget_images);
}

namespace BuiltInImages {
QImage get(const QString &name)
{
    static const bool initialised = [] {
        initWidgetImages();
        return true;
    }();
    Q_UNUSED(initialised);
    // Decoded once: pages ask for the same few pictures for every row and button they build,
    // and QImage copies share their pixels.
    static QHash<QString, QImage> decodees;
    const auto trouvee = decodees.constFind(name);
    if (trouvee != decodees.constEnd())
        return *trouvee;
    const QImage image = ImageFile::read(QStringLiteral(":/images/") + name);
    if (!image.isNull())
        decodees.insert(name, image);
    return image;
}
} // namespace BuiltInImages
