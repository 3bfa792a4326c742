#pragma once

// Translations between the class library's terms and Qt's.

#include "platform/Platform.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>

namespace gui::qt {

QString toQString(std::string_view utf8);
std::string toUtf8(const QString& text);

// The font in the face that the library chose for it.
QFont toQFont(const platform::FontSpec& wanted);
QColor toQColor(platform::Color color);
platform::Rect toRect(const QRect& rect);

platform::FocusReason toFocusReason(Qt::FocusReason reason);

}  // namespace gui::qt
