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

namespace {

struct FamilyStandIn {
    std::string layoutFamily;
    QString standIn;
};
FamilyStandIn familyStandIn;

QString familyOf(const std::string& name)
{
    return !familyStandIn.standIn.isEmpty() && name == familyStandIn.layoutFamily ? familyStandIn.standIn
                                                                                   : toQString(name);
}

}  // namespace

void setFamilyStandIn(std::string_view layoutFamily, std::string_view standIn)
{
    familyStandIn = {std::string(layoutFamily), toQString(standIn)};
}

QFont toQFont(const platform::FontSpec& wanted)
{
    QFont font(familyOf(wanted.name));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    if (wanted.height < 0) {
        font.setPixelSize(-wanted.height);
    } else if (wanted.height > 0) {
        // A positive height is the whole cell, the line of text; find the character size that
        // gives it, from one measurement, since the two grow in proportion.
        constexpr int probe = 100;
        font.setPixelSize(probe);
        const int cell = QFontMetrics(font).height();
        font.setPixelSize(std::max(1, wanted.height * probe / std::max(1, cell)));
    }
    return font;
}

QColor toQColor(platform::Color color)
{
    if ((color & platform::SystemColor::flag) != 0) {
        const QPalette palette = QApplication::palette();
        switch (color) {
        case platform::SystemColor::buttonFace: return palette.color(QPalette::Button);
        case platform::SystemColor::windowText: return palette.color(QPalette::WindowText);
        case platform::SystemColor::window: return palette.color(QPalette::Base);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

platform::FocusReason toFocusReason(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason: return platform::FocusReason::Mouse;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: return platform::FocusReason::Restored;
    default: return platform::FocusReason::Other;
    }
}

std::vector<std::string> xpmRows(std::string_view xpm)
{
    std::vector<std::string> rows;
    std::size_t at = 0;
    while (at < xpm.size()) {
        if (xpm.substr(at, 2) == "/*") {
            const std::size_t end = xpm.find("*/", at + 2);
            at = end == std::string_view::npos ? xpm.size() : end + 2;
        } else if (xpm[at] == '"') {
            const std::size_t end = xpm.find('"', at + 1);
            if (end == std::string_view::npos) break;
            rows.emplace_back(xpm.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            ++at;
        }
    }
    return rows;
}

}  // namespace gui::qt
