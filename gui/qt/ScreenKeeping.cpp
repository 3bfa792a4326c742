#include "ScreenKeeping.h"

#include "QtTranslate.h"
#include "StartupChecks.h"
#include "rules/ScreenChoice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace gui::qt {
namespace {

// Qt's screens as the rule sees them, and where a window on one of them, at a frame, goes: back to
// the drawable screen it was drawn on, where it has one.
std::optional<rules::ScreenPlace> placeOf(const QList<QScreen*>& screens, const QScreen* on, const QScreen* drawnOn,
                                          rules::Rect frame)
{
    std::vector<rules::ScreenShape> shapes;
    shapes.reserve(std::size_t(screens.size()));
    for (const QScreen* screen : screens) shapes.push_back({toRect(screen->availableGeometry()), screen->devicePixelRatio()});
    const auto indexOf = [&](const QScreen* screen) -> std::optional<std::size_t> {
        const qsizetype index = screens.indexOf(screen);
        return index < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(index));
    };
    return rules::drawablePlace(shapes, indexOf(on), indexOf(drawnOn), frame);
}

class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget& window, platform::Host& host) : window_(window), host_(host)
    {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !watching_) {
            watching_ = true;
            connect(window_.windowHandle(), &QWindow::screenChanged, this, &ScreenKeeper::watchScreen);
            watchScreen(window_.screen());
        } else if (event->type() == QEvent::Resize && onDrawable()) {
            // Its size as drawn: on a screen of another scale Qt gives it in that screen's pixels.
            drawnSize_ = window_.frameGeometry().size();
        }
        return false;
    }

    bool onDrawable() const { return window_.screen() != nullptr && window_.screen() == drawnOn_; }

    // A screen's density and size may change while the window is on it.
    void watchScreen(QScreen* screen)
    {
        disconnect(screenChanges_[0]);
        disconnect(screenChanges_[1]);
        if (screen != nullptr) {
            screenChanges_[0] = connect(screen, &QScreen::geometryChanged, this, &ScreenKeeper::keep);
            screenChanges_[1] = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenKeeper::keep);
        }
        keep();
    }

    void keep()
    {
        QScreen* on = window_.screen();
        const QRect frame = window_.frameGeometry();
        const QSize size = drawnSize_.isValid() ? drawnSize_ : frame.size();
        const auto place = placeOf(QGuiApplication::screens(), on, drawnOn_.data(), {frame.x(), frame.y(), size.width(), size.height()});
        if (!place) {
            window_.hide();
            const QScreen* shownOn = on != nullptr ? on : QGuiApplication::primaryScreen();
            host_.cannotGoOn(undrawableScaleReason(shownOn->devicePixelRatio()));
            return;
        }
        QScreen* chosen = QGuiApplication::screens().at(qsizetype(place->screen));
        if (chosen == on) {
            drawnOn_ = on;
            drawnSize_ = frame.size();
            return;
        }
        // Qt reads a window's place in the pixels of the screen that it is on: it goes to the
        // chosen screen first, and then to its place there.
        window_.windowHandle()->setScreen(chosen);
        window_.move(place->frame.left, place->frame.top);
    }

    QWidget& window_;
    platform::Host& host_;
    bool watching_ = false;
    // The drawable screen that the window was last on: where Qt puts it on another, or that one
    // changes, it goes back there.
    QPointer<QScreen> drawnOn_;
    QSize drawnSize_;
    QMetaObject::Connection screenChanges_[2];
};

}  // namespace

std::unique_ptr<QObject> keepOnDrawableScreens(QWidget& window, platform::Host& host)
{
    return std::make_unique<ScreenKeeper>(window, host);
}

const QScreen& drawableScreenAt(QPoint point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto place = placeOf(screens, QGuiApplication::screenAt(point), nullptr, {point.x(), point.y(), 0, 0});
    return place ? *screens.at(qsizetype(place->screen)) : *QGuiApplication::primaryScreen();
}

}  // namespace gui::qt
