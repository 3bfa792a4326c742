// The window system on Qt 6 Widgets.

#include "QtControls.h"
#include "QtTranslate.h"
#include "ScreenKeeping.h"
#include "StartupChecks.h"
#include "WindowSystemChoice.h"
#include "platform/Resources.h"
#include "rules/ProgramName.h"
#include "rules/WindowSystemList.h"
#include "system/Process.h"
#include "system/RuntimeFolder.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cuchar>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include <langinfo.h>
#include <locale.h>

namespace gui::qt {
namespace {

// A widget takes each part of its state on its own, none of which shows before its window does.
template <class Native>
std::unique_ptr<Native> shown(std::unique_ptr<Native> native, const platform::InitialState& state)
{
    native->setFont(state.font);
    if (state.color) native->setColor(*state.color);
    native->setText(state.text);
    native->setBounds(state.bounds);
    return native;
}

// What the library does for the backend, given as the platform is made.
platform::Host* host = nullptr;

// A reason not to start is final: the line that says it stays one line whatever it quotes (a
// window system's name from QT_QPA_PLATFORM), and names the window systems tried before.
void cannotStartBecause(const std::string& reason)
{
    host->cannotStart(rules::textForOneLine(reason + windowSystemsPassedOver()));
}

// Done before Qt starts: the process's room checked (StartupChecks.h), the runtime folder given
// to it (Qt warns at every start where XDG_RUNTIME_DIR is not set, and then uses the folder that
// RuntimeFolder.h makes), and the window system chosen from QT_QPA_PLATFORM's list
// (WindowSystemChoice.h).
class BeforeQtStarts {
public:
    BeforeQtStarts()
    {
        if (const auto reason = reasonNotToStartQt()) cannotStartBecause(*reason);
        system::giveRuntimeFolder();
        if (const auto reason = chooseWindowSystem()) cannotStartBecause(*reason);
    }
};

// Qt's messages while its window system starts are held back: where no window can be shown, the
// user reads one line that says why instead of Qt's own advice; where one can, they are passed on.
// Qt says which window system it could not find or start only in these messages, and ends with a
// fatal one where none started; there is no asking it beforehand.
class StartUpMessages {
public:
    StartUpMessages() { previous_ = qInstallMessageHandler(&StartUpMessages::hold); }
    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;

    // Where Qt went past window systems of QT_QPA_PLATFORM's list that it could not find or start
    // before one started, its messages are theirs, and moot now that the window shows.
    void passOn()
    {
        qInstallMessageHandler(previous_);
        const std::lock_guard lock(mutex_);
        const auto asked = rules::windowSystemList(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
        if (asked.empty() || asked.front().name == QGuiApplication::platformName().toStdString()) {
            for (const Message& message : held_) {
                const QMessageLogContext context(nullptr, 0, nullptr,
                                                 message.category.empty() ? nullptr : message.category.c_str());
                previous_(message.type, context, message.text);
            }
        }
        held_.clear();
    }

private:
    struct Message {
        QtMsgType type;
        std::string category;
        QString text;
    };

    // Qt reports a platform that cannot start as a fatal message, after which it would abort.
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) cannotStartBecause(reasonNoPlatformStarted());
        const std::lock_guard lock(mutex_);
        held_.push_back({type, context.category != nullptr ? context.category : "", text});
    }

    // Qt names the platform plugin that it could not find, or found and could not start.
    static std::string reasonNoPlatformStarted()
    {
        const std::lock_guard lock(mutex_);
        for (const Message& message : held_) {
            if (message.category != "qt.qpa.plugin") continue;
            const qsizetype start = message.text.indexOf(QLatin1String("plugin \"")) + 8;
            const qsizetype end = message.text.indexOf(QLatin1Char('"'), start);
            if (start < 8 || end < 0) continue;
            const std::string name = message.text.mid(start, end - start).toStdString();
            if (message.text.startsWith(QLatin1String("Could not find")))
                return "there is no window system named \"" + name + "\" (QT_QPA_PLATFORM)";
            if (name == "xcb") {
                const QString display = qEnvironmentVariable("DISPLAY");
                if (display.isEmpty()) return "there is no display to show the window on (DISPLAY is not set)";
                return "cannot connect to the display " + display.toStdString();
            }
            if (name.starts_with("wayland")) {
                const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
                return "cannot connect to the Wayland compositor " + display.toStdString();
            }
            return "the window system \"" + name + "\" cannot start";
        }
        // A plugin that was found and failed without a word of its own (eglfs with no device).
        if (const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM"); !asked.isEmpty())
            return "the window system \"" + asked.toStdString() + "\" cannot start here (QT_QPA_PLATFORM)";
        return "no window system can start here";
    }

    static inline std::mutex mutex_;
    static inline std::vector<Message> held_;
    static inline QtMessageHandler previous_;
};

// Every event goes through notify(), Qt's own handling of it included: an exception escaping it is
// the library's to show, and the loop goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            host->reportException(std::current_exception());
            return false;
        }
    }
};

class QtPlatform : public platform::Platform {
public:
    QtPlatform() : application_(argc_, argv_)
    {
        if (const auto reason = reasonNotToShowWindows()) cannotStartBecause(*reason);
        startUpMessages_.passOn();
        QApplication::setQuitOnLastWindowClosed(false);
        installAccessibility();
    }

    // X11 and Wayland name the application's windows, not each kind of window.
    std::unique_ptr<platform::NativeForm> createForm(platform::FormEvents& events, std::string_view,
                                                     const platform::InitialState& state) override
    {
        auto form = shown(makeForm(events), state);
        FormWidget& window = widgetOf(*form);
        window.keepWhileShown(keepOnDrawableScreens(window, *host));
        return form;
    }
    // Qt knows the window manager's frame only once the window shows.
    std::optional<platform::Size> newFormFrameSize(int) const override { return std::nullopt; }
    platform::Size newFormDesignedFrameSize(int) const override { return {}; }
    std::unique_ptr<platform::NativeLabel> createLabel(platform::NativeForm& parent,
                                                       const platform::InitialState& state) override
    {
        return shown(makeLabel(parent), state);
    }
    std::unique_ptr<platform::NativeControl> createButton(platform::NativeForm& parent, platform::ButtonEvents& events,
                                                          const platform::InitialState& state) override
    {
        return shown(makeButton(parent, events), state);
    }
    std::unique_ptr<platform::NativeEdit> createEdit(platform::NativeForm& parent, platform::EditEvents& events,
                                                     const platform::InitialState& state) override
    {
        return shown(makeEdit(parent, events), state);
    }
    std::unique_ptr<platform::NativeNumberField> createNumberField(platform::NativeForm& parent,
                                                                   platform::NumberFieldEvents& events,
                                                                   const platform::InitialState& state,
                                                                   int arrowsWidth) override
    {
        auto field = makeNumberField(parent, events);
        field->setArrowsWidth(arrowsWidth);
        return shown(std::move(field), state);
    }
    // In Qt's pixels, which Qt scales to the screen's own: the logical density, not the physical.
    // Of the screen that can draw a window placed there (ScreenKeeping.h).
    int pixelsPerInchAt(int left, int top) const override
    {
        return qRound(drawableScreenAt({left, top}).logicalDotsPerInch());
    }
    platform::Rect workAreaAt(int left, int top) const override
    {
        return toRect(drawableScreenAt({left, top}).availableGeometry());
    }
    // Qt gives a window's restored frame in the screen's coordinates.
    platform::Point workspaceOffsetAt(int, int) const override { return {}; }
    // Qt would draw a missing face in another, and a missing character from another face: the face
    // must be installed, and have every character itself.
    bool installedUnderItsName(std::string_view face) const override
    {
        if (installed_.isEmpty()) installed_ = QFontDatabase::families();
        return installed_.contains(toQString(face), Qt::CaseInsensitive);
    }
    bool drawsEveryCharacter(const platform::FontSpec& font, std::string_view utf8) const override
    {
        if (!hasFamily(font.face)) return false;
        const QFontMetrics metrics(toQFont(font));
        const QList<uint> characters = toQString(utf8).toUcs4();
        return std::all_of(characters.begin(), characters.end(), [&](uint c) { return metrics.inFontUcs4(c); });
    }
    std::string messageFace() const override { return toUtf8(QApplication::font().family()); }
    // Qt tells no high contrast of the desktop's: the style's palette is the system's colours.
    bool highContrast() const override { return false; }
    int systemArrowWidth(const platform::NativeForm& form) const override
    {
        const QWidget& window = widgetOf(form);
        return window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    }
    int lineHeight(const platform::FontSpec& font) const override { return QFontMetrics(toQFont(font)).height(); }
    platform::Size textExtent(const platform::FontSpec& font, std::string_view utf8) const override
    {
        const QFontMetrics metrics(toQFont(font));
        return {metrics.horizontalAdvance(toQString(utf8)), metrics.height()};
    }
    // The user's regional settings are the C library's locale, as `locale decimal_point` shows it;
    // Qt's own locale tables differ from it for some (ar_EG: U+066B, where the C library says '.').
    char32_t decimalSeparator() const override
    {
        const locale_t user = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", locale_t{});
        if (user == locale_t{}) return U'.';  // not installed: the C locale's
        const locale_t previous = uselocale(user);
        const char* point = nl_langinfo(RADIXCHAR);
        const std::size_t bytes = std::strlen(point);
        char32_t separator = U'.';
        std::mbstate_t state{};
        if (char32_t first = 0; bytes > 0 && std::mbrtoc32(&first, point, bytes, &state) <= bytes) separator = first;
        uselocale(previous);
        freelocale(user);
        return separator;
    }
    // Its bytes as they are: the title's rule shows those that are not UTF-8, which Qt's own
    // reading of the file name would have lost.
    std::string executableFileName() const override { return fileName_; }
    // Nothing hands a program on Linux a start-up show command.
    platform::WindowState startupState() const override { return platform::WindowState::Normal; }
    // The picture is among the program's linked-in resources as its pixels (cmake/XpmToPixels.py):
    // the width and the height, then premultiplied ARGB32 rows, copied as they are.
    void setIcon(std::string_view resourceName) override
    {
        const std::string_view data = resources::find(resourceName).data;
        std::uint32_t extent[2] = {};
        if (data.size() < sizeof extent) return;
        std::memcpy(extent, data.data(), sizeof extent);
        QImage picture{int(extent[0]), int(extent[1]), QImage::Format_ARGB32_Premultiplied};
        const auto bytes = std::size_t(picture.sizeInBytes());
        if (picture.isNull() || data.size() - sizeof extent != bytes) return;
        std::memcpy(picture.bits(), data.data() + sizeof extent, bytes);
        QApplication::setWindowIcon(QPixmap::fromImage(std::move(picture)));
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
    // A box with a parent is a transient window of it, which the window manager opens over it and
    // keeps above it.
    void showError(const platform::NativeForm* owner, std::string_view title, std::string_view text) override
    {
        QMessageBox box(QMessageBox::Critical, toQString(title), toQString(text), QMessageBox::Ok,
                        owner != nullptr ? &widgetOf(*owner) : nullptr);
        box.exec();
    }
    void run() override { QApplication::exec(); }
    void quit() override { QApplication::quit(); }

private:
    // Whether Qt has a family, asked once a face. A listed family is had; any other may still be a
    // fontconfig alias of one, which only QFontDatabase::hasFamily resolves, at the price of
    // running fontconfig's substitution rules: only those are asked of it.
    bool hasFamily(std::string_view face) const
    {
        if (installedUnderItsName(face)) return true;
        auto known = aliases_.find(face);
        if (known == aliases_.end())
            known = aliases_.emplace(std::string(face), QFontDatabase::hasFamily(toQString(face))).first;
        return known->second;
    }

    // Qt wants a command line; the program's own is not passed on, so Qt reads none of it. Its
    // first word is what Qt names the application and the X11 window class's instance after: the
    // executable's file name, whatever name the program was started by (exec -a '' gives none).
    std::string fileName_ = system::executableFileName();
    int argc_ = 1;
    char* argv_[2] = {fileName_.data(), nullptr};
    BeforeQtStarts beforeQtStarts_;
    StartUpMessages startUpMessages_;
    GuardedApplication application_;
    mutable QStringList installed_;
    mutable std::map<std::string, bool, std::less<>> aliases_;
};

}  // namespace
}  // namespace gui::qt

namespace gui::platform {

std::unique_ptr<Platform> createPlatform(Host& host)
{
    qt::host = &host;
    return std::make_unique<qt::QtPlatform>();
}

}  // namespace gui::platform
