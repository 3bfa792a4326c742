#include "QtTranslate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

namespace gui::qt {

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QFont toQFont(const platform::FontSpec& wanted)
{
    QFont font(toQString(wanted.face));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    if (wanted.pixelHeight > 0 && !wanted.wholeLine) {
        font.setPixelSize(wanted.pixelHeight);
    } else if (wanted.pixelHeight > 0) {
        // Find the character size that gives the line of text asked for, from one measurement,
        // since the two grow in proportion.
        constexpr int probe = 100;
        font.setPixelSize(probe);
        const int line = QFontMetrics(font).height();
        font.setPixelSize(std::max(1, rules::mulDiv(wanted.pixelHeight, probe, std::max(1, line))));
    }
    return font;
}

QColor toQColor(platform::Color color)
{
    const QPalette palette = QApplication::palette();
    switch (color.system) {
    case platform::SystemColor::ButtonFace: return palette.color(QPalette::Button);
    case platform::SystemColor::WindowText: return palette.color(QPalette::WindowText);
    case platform::SystemColor::Window: return palette.color(QPalette::Base);
    case platform::SystemColor::None: break;
    }
    return QColor(color.red, color.green, color.blue);
}

platform::Rect toRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

platform::FocusReason toFocusReason(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason: return platform::FocusReason::Mouse;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: return platform::FocusReason::Keyboard;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: return platform::FocusReason::Restored;
    default: return platform::FocusReason::Other;
    }
}

}  // namespace gui::qt
