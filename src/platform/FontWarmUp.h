#pragma once

#include <atomic>
#include <thread>

// Kept because, with AppFontConfiguration, it takes 10 to 17 % off the cold start on an X
// screen (bench/README.md).
/// @brief Reads the font configuration on a thread of its own while the app starts.
///
/// On desktop Linux the first text drawn waits for fontconfig to parse its configuration files
/// and font caches, a few milliseconds the bare window never pays. Started first thing in
/// main, that reading runs alongside the creation of the application object and the window.
/// It reads the system's configuration less its family-substitution rules
/// (AppFontConfiguration), or the whole of it when fontconfig's variables choose one or that
/// cannot be built. Elsewhere (no fontconfig) it does nothing.
class FontWarmUp final
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    /// Returns once the configuration is read; call before the first text is laid out, so the
    /// app's thread never starts a second reading of its own. It does not wait for the thread
    /// to wind down, which takes a few tenths of a millisecond more.
    void wait();

    /// The reading itself, as the thread runs it, from the system's configuration file
    /// (`systemFile`). It touches no QObject, so that the thread never becomes Qt's main thread.
    static void readConfiguration(const char *systemFile = defaultSystemFile);

    /// Where fontconfig looks when its variables are unset, on every Linux distribution this
    /// app is packaged for. Asking fontconfig itself would read its whole configuration.
    static constexpr const char *defaultSystemFile = "/etc/fonts/fonts.conf";

private:
    std::atomic<bool> m_read{false};
    std::thread m_thread;
};
