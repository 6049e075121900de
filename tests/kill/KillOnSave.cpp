// Kills a process with SIGKILL in the middle of a save: watches its storage folder with
// inotify and, at the n-th change it sees there (a file created, written and closed, renamed
// into place or deleted), kills it at once. The save goes on meanwhile for the few
// microseconds the signal takes, so the kill lands somewhere inside it. Prints the change it
// killed at ("killed at 3: moved_to percliste.xml") or "not killed" after the timeout.
//   kill_on_save PID FOLDER N [TIMEOUT_MS]

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

namespace {
long long maintenantMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

const char *genre(uint32_t masque)
{
    if (masque & IN_CREATE)
        return "create";
    if (masque & IN_CLOSE_WRITE)
        return "close_write";
    if (masque & IN_MOVED_TO)
        return "moved_to";
    if (masque & IN_DELETE)
        return "delete";
    return "other";
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: kill_on_save PID FOLDER N [TIMEOUT_MS]\n");
        return 2;
    }
    const pid_t pid = pid_t(std::atol(argv[1]));
    const int rang = std::atoi(argv[3]);
    const long long delai = argc > 4 ? std::atoll(argv[4]) : 10000;
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0 ||
        inotify_add_watch(fd, argv[2], IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE) < 0) {
        std::fprintf(stderr, "inotify: %s\n", std::strerror(errno));
        return 2;
    }
    // Ready: the caller may start the save.
    std::printf("watching\n");
    std::fflush(stdout);
    const long long fin = maintenantMs() + delai;
    int vus = 0;
    alignas(inotify_event) char tampon[8192];
    while (maintenantMs() < fin) {
        pollfd attente{fd, POLLIN, 0};
        if (poll(&attente, 1, int(fin - maintenantMs())) <= 0)
            continue;
        const ssize_t n = read(fd, tampon, sizeof tampon);
        for (ssize_t i = 0; i < n;) {
            const auto *evenement = reinterpret_cast<const inotify_event *>(tampon + i);
            i += ssize_t(sizeof(inotify_event) + evenement->len);
            if (++vus == rang) {
                kill(pid, SIGKILL);
                std::printf("killed at %d: %s %s\n", vus, genre(evenement->mask),
                            evenement->len ? evenement->name : "");
                return 0;
            }
        }
    }
    std::printf("not killed (%d changes seen)\n", vus);
    return 1;
}
