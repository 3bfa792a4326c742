#pragma once

// The syntax of a form description, read into a tree of objects and their properties:
//
//   object Form1: TForm1
//     Left = 192
//     Caption = 'Licz silni'#281
//     Font.Style = [fsBold]
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// Values are integers, quoted strings ('' is a quote) joined with #NNN character codes,
// identifiers (clBtnFace, True) and sets of identifiers.

#include "ReadError.h"
#include "TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace gui {

struct PropertyNode {
    std::string name;  // dotted where it reaches into an object property: Font.Height
    SourcePosition position;
    PropertyValue value;
};

struct ObjectNode {
    std::string name;
    std::string className;
    SourcePosition position;
    std::vector<PropertyNode> properties;
    std::vector<ObjectNode> children;
};

// Throws EReadError where the text is not a form description.
ObjectNode parseFormDescription(std::string_view text, std::string_view sourceName);

}  // namespace gui
