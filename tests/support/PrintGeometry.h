#pragma once

// Places and sizes as a failing test prints them: "192,81 322x252".

#include "rules/Geometry.h"

#include <ostream>

namespace gui::rules {

inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}

inline std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << 'x' << s.height;
}

}  // namespace gui::rules
