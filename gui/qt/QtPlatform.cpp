// The window system on Qt 6 Widgets.

#include "QtControls.h"
#include "QtTranslate.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace gui::qt {
namespace {

// The layout's font family is a Windows one. It is shown in Liberation Sans, whose advance
// widths match it at the sizes used here; the measured line height then scales the layout.
// The stand-in is named in every font asked of Qt, rather than left to Qt's substitution, so
// that Qt looks up the fallbacks of one family instead of two.
constexpr const char* layoutFamily = "MS Sans Serif";
constexpr const char* standInFamily = "Liberation Sans";

// How many event loops (the application's, a box's) are running now.
int runningLoops = 0;

class RunningLoop {
public:
    RunningLoop() { ++runningLoops; }
    ~RunningLoop() { --runningLoops; }
    RunningLoop(const RunningLoop&) = delete;
    RunningLoop& operator=(const RunningLoop&) = delete;
};

// Qt ends the process with exit(1) from inside the event loop when the connection to the display
// breaks, after saying so on stderr. Tearing down the library's objects from there, with the loop
// still on the stack and no display, would crash; so the process ends at once instead.
void endAtOnceIfLeavingALoop()
{
    if (runningLoops == 0) return;
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

class QtPlatform : public platform::Platform {
public:
    QtPlatform() : application_(argc_, argv_)
    {
        // Registered after the library's own objects were made, so it runs before they are freed.
        static const bool registered = std::atexit(endAtOnceIfLeavingALoop) == 0;
        (void)registered;
        QApplication::setQuitOnLastWindowClosed(false);
        if (!QFontDatabase::hasFamily(layoutFamily)) setFamilyStandIn(layoutFamily, standInFamily);
        installAccessibility();
    }

    std::unique_ptr<platform::NativeForm> createForm(platform::ControlEvents& events) override
    {
        return makeForm(events);
    }
    std::unique_ptr<platform::NativeControl> createLabel(platform::NativeForm& parent) override
    {
        return makeLabel(parent);
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm& parent,
                                                          platform::ControlEvents& events) override
    {
        return makeButton(parent, events);
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm& parent, platform::ControlEvents& events,
                                                     bool arrows) override
    {
        return makeEdit(parent, events, arrows);
    }
    int screenPixelsPerInch() const override
    {
        return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    }
    int lineHeight(const platform::FontSpec& font) const override { return QFontMetrics(toQFont(font)).height(); }
    platform::Size textExtent(const platform::FontSpec& font, std::string_view utf8) const override
    {
        const QFontMetrics metrics(toQFont(font));
        return {metrics.horizontalAdvance(toQString(utf8)), metrics.height()};
    }
    char32_t decimalSeparator() const override { return QLocale::system().decimalPoint().toUcs4().value(0, U'.'); }
    std::string executableFileName() const override
    {
        return toUtf8(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    // Nothing hands a program on Linux a start-up show command.
    platform::ShowMode startupShowMode() const override { return platform::ShowMode::Normal; }
    // The picture is an XPM among the program's linked-in resources.
    void setIcon(std::string_view resourceName) override
    {
        // Given as rows, the picture goes straight to Qt's own XPM reader; given as text, it would
        // go through QImageReader, which loads every image format plugin to find one that reads it.
        const std::vector<std::string> rows = xpmRows(resources::find(resourceName).data);
        std::vector<const char*> pointers;
        for (const std::string& row : rows) pointers.push_back(row.c_str());
        pointers.push_back(nullptr);
        QApplication::setWindowIcon(QPixmap(pointers.data()));
    }
    // Wayland names a window's program by the id, X11 by the window class, which is the
    // application's name; both are set before the first window is made.
    void setDesktopEntry(std::string_view id, std::string_view windowClass) override
    {
        QGuiApplication::setDesktopFileName(toQString(id));
        if (!windowClass.empty()) QCoreApplication::setApplicationName(toQString(windowClass));
    }
    void beep() override { QApplication::beep(); }
    void releaseMouseCapture() override
    {
        if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    }
    void showError(const platform::NativeForm*, std::string_view title, std::string_view text) override
    {
        QMessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok);
        const RunningLoop running;
        box.exec();
    }
    void run() override
    {
        const RunningLoop running;
        QApplication::exec();
    }
    void quit() override { QApplication::quit(); }

private:
    // Qt wants a command line; the program's own is not passed on, so Qt reads none of it.
    static inline int argc_ = 1;
    static inline char programName_[] = "dezovo";
    static inline char* argv_[] = {programName_, nullptr};
    QApplication application_;
};

}  // namespace
}  // namespace gui::qt

namespace gui::platform {

std::unique_ptr<Platform> createPlatform()
{
    return std::make_unique<qt::QtPlatform>();
}

}  // namespace gui::platform
