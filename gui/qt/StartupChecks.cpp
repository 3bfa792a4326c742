#include "StartupChecks.h"

#include "rules/Scaling.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cerrno>
#include <cstring>
#include <shared_mutex>
#include <vector>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace gui::qt {
namespace {

// What Qt was measured to take on X11 with a screen reader's bus: 5 descriptors beyond the
// standard three, and 37 MB of address space beyond what is mapped before it starts, of which a
// stack for each of its two threads. The checks ask for about three times the descriptors and
// twice the threads, for the window systems and input methods that take more.
constexpr int descriptorsToStart = 16;
constexpr int threadsToStart = 4;
constexpr std::size_t mebibyte = std::size_t{1} << 20;
constexpr std::size_t addressSpaceToStartBesidesStacks = 32 * mebibyte;

// Each thread takes a stack of the C library's default size, which follows ulimit -s.
std::size_t threadStackSize()
{
    pthread_attr_t attributes;
    std::size_t size = 8 * mebibyte;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

// A trial thread waits for the gate that the check holds shut until all of them have started, so
// that they all run at once, as Qt's do.
void* waitAtTheGate(void* gate)
{
    const std::shared_lock open(*static_cast<std::shared_mutex*>(gate));
    return nullptr;
}

// The window systems that Qt ships which show no widget window on a screen of this computer's: one
// shows Vulkan surfaces only, one serves a VNC viewer elsewhere (and says so on stderr as it does).
// Those that draw into memory are asked for on purpose, by tests, and show the window there.
constexpr std::array<const char*, 2> showingNoWidgetWindow = {"vkkhrdisplay", "vnc"};

// Qt draws on screens of 15 bits per pixel or more; on an 8-bit one it paints nothing at all.
constexpr int leastColourDepth = 15;

std::string platformName()
{
    return QGuiApplication::platformName().toStdString();
}

}  // namespace

// The descriptor numbers that a new descriptor can take are the free ones below the limit;
// counted from 0 until enough are found, so that a high limit costs nothing.
std::optional<std::string> tooFewDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    int free = 0;
    for (rlim_t number = 0; number < limit.rlim_cur && free < descriptorsToStart; ++number)
        if (fcntl(static_cast<int>(number), F_GETFD) == -1 && errno == EBADF) ++free;
    if (free >= descriptorsToStart) return std::nullopt;
    return "too few file descriptors: the window system needs " + std::to_string(descriptorsToStart) +
           " free, and the limit of " + std::to_string(limit.rlim_cur) + " leaves " + std::to_string(free) +
           " (ulimit -n)";
}

// A trial reservation, released at once. Writable and private, as the heap and the stacks are, it
// meets every limit that they meet (ulimit -v, ulimit -d, a strict overcommit); untouched, it
// takes no memory.
std::optional<std::string> tooLittleAddressSpace()
{
    const std::size_t bytes = addressSpaceToStartBesidesStacks + threadsToStart * threadStackSize();
    void* trial = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (trial == MAP_FAILED)
        return "not enough memory: the window system needs " + std::to_string(bytes / mebibyte) +
               " MiB of address space to start, more than the process's limits leave";
    munmap(trial, bytes);
    return std::nullopt;
}

// Trial threads, started together and joined: they meet what Qt's threads meet (ulimit -u, the
// stacks' room). Qt itself only warns of a thread that it cannot start, and then waits for it for
// ever where it needs one, as a session bus connection does.
std::optional<std::string> noThreadCanStart()
{
    std::shared_mutex gate;
    gate.lock();
    std::vector<pthread_t> started;
    int error = 0;
    while (error == 0 && started.size() < threadsToStart) {
        pthread_t thread{};
        error = pthread_create(&thread, nullptr, waitAtTheGate, &gate);
        if (error == 0) started.push_back(thread);
    }
    gate.unlock();
    for (const pthread_t thread : started) pthread_join(thread, nullptr);
    if (error == 0) return std::nullopt;
    return "cannot start a thread: " + std::string(std::strerror(error)) +
           " (too little memory, or too many processes for the user)";
}

std::optional<std::string> reasonNotToStartQt()
{
    for (const auto check : {tooFewDescriptors, tooLittleAddressSpace, noThreadCanStart})
        if (auto reason = check()) return reason;
    return std::nullopt;
}

std::optional<std::string> noScreen()
{
    if (QGuiApplication::primaryScreen() != nullptr) return std::nullopt;
    return "the window system \"" + platformName() + "\" has no screen to show the window on (QT_QPA_PLATFORM)";
}

std::optional<std::string> windowSystemShowsNoWindowHere()
{
    const std::string name = platformName();
    for (const char* showingNone : showingNoWidgetWindow)
        if (name == showingNone)
            return "the window system \"" + name + "\" shows no window on this computer's screen (QT_QPA_PLATFORM)";
    return std::nullopt;
}

std::optional<std::string> tooFewColours()
{
    const int depth = QGuiApplication::primaryScreen()->depth();
    if (depth >= leastColourDepth) return std::nullopt;
    return "the screen shows " + std::to_string(depth) + " bits per pixel, too few to draw the window in (it needs " +
           std::to_string(leastColourDepth) + " or more)";
}

// Each screen's device pixel ratio is its own (Xft.dpi on X11, the compositor's on Wayland) times
// its entry of QT_SCREEN_SCALE_FACTORS times QT_SCALE_FACTOR, which Qt takes as they are. Any
// screen counts, as the window may be moved to it.
std::optional<std::string> unfitScale()
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio();
        if (rules::isDrawableScale(scale)) continue;
        std::string givenBy;
        for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
            if (qEnvironmentVariableIsSet(variable)) givenBy += (givenBy.empty() ? " (" : ", ") + std::string(variable);
        if (!givenBy.empty()) givenBy += ")";
        return "cannot draw the window at a scale of " + QString::number(scale).toStdString() + givenBy +
               ": it can be drawn at " + QString::number(rules::leastDrawableScale).toStdString() + " to " +
               QString::number(rules::greatestDrawableScale).toStdString() + " times its size";
    }
    return std::nullopt;
}

std::optional<std::string> reasonNotToShowWindows()
{
    // In this order: the last two look at the screen that the first finds.
    for (const auto check : {noScreen, windowSystemShowsNoWindowHere, tooFewColours, unfitScale})
        if (auto reason = check()) return reason;
    return std::nullopt;
}

}  // namespace gui::qt
