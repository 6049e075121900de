#pragma once

class QCoreApplication;
class QTranslator;

/// @brief Qt's own texts (the buttons and labels of the system dialogs, such as the photo
/// picker) in French: the app speaks only French, whatever the system's language. The
/// translation file is mapped, not read, so this costs the start almost nothing.
class QtFrenchTranslations final
{
public:
    /// Installs qtbase's French translation on the application; false when it is not found
    /// (the dialogs then stay in English, which is traced).
    static bool install(QCoreApplication &app);
    /// The translator installed, or nullptr.
    static QTranslator *installed();
};
