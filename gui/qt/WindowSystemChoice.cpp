#include "WindowSystemChoice.h"

#include "StartupChecks.h"
#include "rules/WindowSystemList.h"

#include <QGuiApplication>

#include <vector>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gui::qt {
namespace {

// The entries that could not show the window, in the order tried.
std::vector<std::string> passedOver;

// A window system that has not shown whether it can within this time cannot, for the user.
constexpr int triesToWait = 1000;
constexpr useconds_t betweenTries = 10000;

// The child is silent: what its window system says is the chosen one's to say, or moot. It ends
// with _exit, so that nothing of the parent's (its exit handlers, its buffers) runs twice.
[[noreturn]] void tryInThisChild(const std::string& entry)
{
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(entry));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) _exit(EXIT_FAILURE);
    });
    int argc = 1;
    char name[] = "window-system-trial";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    _exit(reasonNotToShowWindows() ? EXIT_FAILURE : EXIT_SUCCESS);
}

bool canShowTheWindow(const std::string& entry)
{
    const pid_t child = fork();
    // Where no child can be made, the entry is the one Qt is given, and its own reason is told.
    if (child < 0) return true;
    if (child == 0) tryInThisChild(entry);
    for (int tries = 0; tries < triesToWait; ++tries) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        usleep(betweenTries);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

}  // namespace

std::optional<std::string> chooseWindowSystem()
{
    // Unset or empty, Qt takes the window system of the session.
    const std::string asked = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    if (asked.empty()) return std::nullopt;
    const std::vector<rules::WindowSystemEntry> entries = rules::windowSystemList(asked);
    if (entries.empty()) return "QT_QPA_PLATFORM=\"" + asked + "\" names no window system";
    std::size_t chosen = 0;
    for (; chosen + 1 < entries.size(); ++chosen) {
        const rules::WindowSystemEntry& entry = entries[chosen];
        if (!rules::showsNoWindowHere(entry.name) && canShowTheWindow(entry.entry)) break;
        passedOver.push_back(entry.name);
    }
    const rules::WindowSystemEntry& entry = entries[chosen];
    if (rules::showsNoWindowHere(entry.name))
        return "the window system \"" + entry.name + "\" shows no window on this computer's screen (QT_QPA_PLATFORM)";
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(entry.entry));
    return std::nullopt;
}

std::string windowSystemsPassedOver()
{
    if (passedOver.empty()) return "";
    std::string names;
    for (std::size_t i = 0; i < passedOver.size(); ++i)
        names += (i == 0 ? "" : i + 1 == passedOver.size() ? " and " : ", ") + ("\"" + passedOver[i] + "\"");
    return "; before it, " + names + " could not show the window either";
}

}  // namespace gui::qt
