#pragma once

// Translations between the class library's terms and Qt's.

#include "platform/Platform.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <vector>

namespace gui::qt {

QString toQString(std::string_view utf8);
std::string toUtf8(const QString& text);

// The font in the face that the library chose for it.
QFont toQFont(const platform::FontSpec& wanted);
QColor toQColor(platform::Color color);

platform::FocusReason toFocusReason(Qt::FocusReason reason);

// The rows of a picture in XPM text: its quoted strings in order, outside comments.
std::vector<std::string> xpmRows(std::string_view xpm);

}  // namespace gui::qt
