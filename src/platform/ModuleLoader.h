#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

/// @brief Finds one of the app's optional modules (camera, sound, backup): a static plugin first,
/// on builds that link the modules in, then the module's file in each folder in turn. A module
/// once loaded stays loaded until the process ends.
namespace ModuleLoader {
/// Next to the executable, then ../lib/permisd, where an installed build puts its modules.
QStringList defaultFolders();
/// The module's root object that `accepts` takes (a qobject_cast to its interface), or nullptr
/// with each folder's reason in `errors`.
QObject *load(const QString &name, const QStringList &folders,
              const std::function<bool(QObject *)> &accepts, QStringList *errors);
} // namespace ModuleLoader
