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

// The library's fonts name the families of the layout; where one is missing here, the family
// that stands in for it is chosen once, at start (see QtPlatform), and named in its place.
void setFamilyStandIn(std::string_view layoutFamily, std::string_view standIn);
QFont toQFont(const platform::FontSpec& wanted);
QColor toQColor(platform::Color color);

platform::FocusReason toFocusReason(Qt::FocusReason reason);

// The rows of a picture in XPM text: its quoted strings in order, outside comments.
std::vector<std::string> xpmRows(std::string_view xpm);

}  // namespace gui::qt
