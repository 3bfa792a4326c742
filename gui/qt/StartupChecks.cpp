#include "StartupChecks.h"

#include "rules/Scaling.h"
#include "system/RoomToStart.h"

#include <QGuiApplication>
#include <QScreen>

namespace gui::qt {
namespace {

// What Qt was measured to take on X11 with a screen reader's bus: 5 descriptors beyond the
// standard three, and 37 MB of address space beyond what is mapped before it starts, of which a
// stack for each of its two threads. The checks ask for about three times the descriptors and
// twice the threads, for the window systems and input methods that take more.
constexpr system::RoomToStart roomForQt = {
    .descriptors = 16, .threads = 4, .addressSpaceBesidesStacks = std::size_t{32} << 20};

// Qt draws on screens of 15 bits per pixel or more; on an 8-bit one it paints nothing at all.
constexpr int leastColourDepth = 15;

std::string platformName()
{
    return QGuiApplication::platformName().toStdString();
}

}  // namespace

// Qt itself only warns of a thread that it cannot start, and then waits for it for ever where it
// needs one, as a session bus connection does.
std::optional<std::string> reasonNotToStartQt()
{
    return system::roomLacking(roomForQt);
}

std::optional<std::string> noScreen()
{
    if (QGuiApplication::primaryScreen() != nullptr) return std::nullopt;
    return "the window system \"" + platformName() + "\" has no screen to show the window on (QT_QPA_PLATFORM)";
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
    for (const QScreen* screen : QGuiApplication::screens())
        if (const double scale = screen->devicePixelRatio(); !rules::isDrawableScale(scale))
            return undrawableScaleReason(scale);
    return std::nullopt;
}

std::string undrawableScaleReason(double scale)
{
    std::string givenBy;
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(variable)) givenBy += (givenBy.empty() ? " (" : ", ") + std::string(variable);
    if (!givenBy.empty()) givenBy += ")";
    return "cannot draw the window at a scale of " + QString::number(scale).toStdString() + givenBy +
           ": it can be drawn at " + QString::number(rules::leastDrawableScale).toStdString() + " to " +
           QString::number(rules::greatestDrawableScale).toStdString() + " times its size";
}

std::optional<std::string> reasonNotToShowWindows()
{
    // In this order: the last two look at the screen that the first finds.
    for (const auto check : {noScreen, tooFewColours, unfitScale})
        if (auto reason = check()) return reason;
    return std::nullopt;
}

}  // namespace gui::qt
