#pragma once

// Reads the text form of a form description:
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

#include "TypeInfo.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

class TForm;

// A description refused; the message names the file, line, column, object and property.
class EReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// "Unit1.form:12:5: object Label1: property Font.Heigth: unknown property"; the object and the
// property are left out where there is none.
std::string formatReadError(std::string_view sourceName, SourcePosition at, std::string_view objectName,
                            std::string_view propertyName, std::string_view what);

// The syntax alone: a tree of objects and their properties.
ObjectNode parseFormDescription(std::string_view text, std::string_view sourceName);

// Fills form, of class formClass, from a description: creates its components by class name,
// sets their properties, points the form's published fields at them and binds events to the
// form's published methods by name.
void readForm(TForm& form, const ClassInfo& formClass, std::string_view text, std::string_view sourceName);

}  // namespace gui
