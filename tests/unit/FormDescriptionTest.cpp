#include "Unit1.h"
#include "core/FormReader.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace gui;

namespace {

std::string readError(std::string_view text)
{
    TForm1 form(nullptr);
    try {
        readForm(form, TForm1::StaticClass(), text, "test.form");
    } catch (const EReadError& error) {
        return error.what();
    }
    return "read without error";
}

struct FontExpected {
    const char* name;
    int height;
    TColor color;
    unsigned style;
};

void expectFont(const TFont& font, const FontExpected& expected, const std::string& where)
{
    EXPECT_EQ(font.Name(), expected.name) << where;
    EXPECT_EQ(font.Height(), expected.height) << where;
    EXPECT_EQ(font.Color(), expected.color) << where;
    EXPECT_EQ(font.Style(), expected.style) << where;
}

}  // namespace

TEST(FormDescription, BuildsTheMainWindowWithEverySetting)
{
    const resources::Resource description = resources::find("TFORM1");
    ASSERT_EQ(description.fileName, "Unit1.form");
    TForm1 form(nullptr);
    readForm(form, TForm1::StaticClass(), description.data, description.fileName);

    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Dezovo");
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(form.PixelsPerInch(), 96);
    EXPECT_EQ(form.TextHeight(), 29);
    expectFont(form.Font(), {"MS Sans Serif", -23, clWindowText, 0}, "Form1");

    const FontExpected labelFont{"MS Sans Serif", -32, clGreen, fsBold};
    const struct {
        TControl* control;
        const char* name;
        int left, top, width, height;
        const char* text;
        bool parentFont;
    } controls[] = {
        {&form, "Form1", 192, 81, 322, 252, "Dezovo", false},
        {form.Label1, "Label1", 56, 16, 20, 37, "n", false},
        {form.Label2, "Label2", 192, 16, 30, 37, "n!", false},
        {form.SpinEdit1, "SpinEdit1", 24, 56, 81, 39, "1", true},
        {form.Button1, "Button1", 88, 152, 121, 33, "Licz silni\u0119", true},
        {form.Edit1, "Edit1", 136, 56, 161, 37, "", true},
    };
    for (const auto& c : controls) {
        ASSERT_NE(c.control, nullptr) << c.name;
        EXPECT_EQ(c.control->Name(), c.name);
        EXPECT_EQ(c.control->Owner(), c.control == &form ? nullptr : &form) << c.name;
        EXPECT_EQ((std::array{c.control->Left(), c.control->Top(), c.control->Width(), c.control->Height()}),
                  (std::array{c.left, c.top, c.width, c.height}))
            << c.name;
        EXPECT_EQ(c.control->Text(), c.text) << c.name;
        EXPECT_EQ(c.control->ParentFont(), c.parentFont) << c.name;
    }
    expectFont(form.Label1->Font(), labelFont, "Label1");
    expectFont(form.Label2->Font(), labelFont, "Label2");
    EXPECT_EQ(&form.SpinEdit1->ShownFont(), &form.Font());
    // Each label names the field below it, though the field is made after the label.
    EXPECT_EQ(form.Label1->FocusControl(), form.SpinEdit1);
    EXPECT_EQ(form.Label2->FocusControl(), form.Edit1);

    EXPECT_EQ((std::array{form.SpinEdit1->TabOrder(), form.Button1->TabOrder(), form.Edit1->TabOrder()}),
              (std::array{0, 1, 2}));
    EXPECT_EQ(form.SpinEdit1->MinValue(), 1);
    EXPECT_EQ(form.SpinEdit1->MaxValue(), 16);
    EXPECT_EQ(form.SpinEdit1->Value(), 1);
    EXPECT_EQ(form.SpinEdit1->Increment(), 1);
    EXPECT_TRUE(form.SpinEdit1->EditorEnabled());
    EXPECT_TRUE(form.SpinEdit1->AutoSelect());
    EXPECT_TRUE(form.Edit1->AutoSelect());

    // OnClick is bound to Button1Click by name: clicking computes 1! into the result field.
    ASSERT_TRUE(form.Button1->OnClick());
    form.SpinEdit1->SetText("5");
    form.Button1->Click();
    EXPECT_EQ(form.Edit1->Text(), "120");
}

// A form's OldCreateOrder and a font's Charset are the format's, of no use to the library: any value
// of their kind is read, and another is refused as for any property.
TEST(FormDescription, ChecksThePropertiesOfTheFormatThatTheLibraryDoesNotUse)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"object Form1: TForm1\n  OldCreateOrder = True\nend", "read without error"},
        {"object Form1: TForm1\n  OldCreateOrder = false\nend", "read without error"},
        {"object Form1: TForm1\n  OldCreateOrder = 1\nend",
         "test.form:2:20: object Form1: property OldCreateOrder: expected True or False"},
        {"object Form1: TForm1\n  Font.Charset = EASTEUROPE_CHARSET\nend", "read without error"},
        {"object Form1: TForm1\n  Font.Charset = 238\nend", "read without error"},
        {"object Form1: TForm1\n  object Label1: TLabel\n    Font.Charset = SYMBOL_CHARSET\n  end\nend",
         "read without error"},
        {"object Form1: TForm1\n  Font.Charset = KLINGON_CHARSET\nend",
         "test.form:2:18: object Form1: property Font.Charset: expected a character set"},
        {"object Form1: TForm1\n  Font.Charset = 'DEFAULT_CHARSET'\nend",
         "test.form:2:18: object Form1: property Font.Charset: expected a character set"},
    };
    for (const auto& c : cases) EXPECT_EQ(readError(c.text), c.expected) << c.text;
}

TEST(FormDescription, RefusesWhatItCannotBuildNamingTheLineColumnObjectAndProperty)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"object Form1: TForm2\nend", "test.form:1:1: object Form1: expected an object of class TForm1"},
        {"object Form1: TForm1\n  object Label1: TMemo\n  end\nend", "test.form:2:3: object Label1: unknown class TMemo"},
        {"object Form1: TForm1\n  object Label9: TLabel\n  end\nend",
         "test.form:2:3: object Label9: TForm1 has no published field Label9"},
        {"object Form1: TForm1\n  object Label1: TButton\n  end\nend",
         "test.form:2:3: object Label1: the field Label1 cannot hold a TButton"},
        {"object Form1: TForm1\n  Colour = clRed\nend", "test.form:2:3: object Form1: property Colour: unknown property"},
        {"object Form1: TForm1\n  Font.Heigth = 5\nend",
         "test.form:2:3: object Form1: property Font.Heigth: unknown property"},
        {"object Form1: TForm1\n  Left.X = 5\nend", "test.form:2:3: object Form1: property Left.X: not an object property"},
        {"object Form1: TForm1\n  Font = 5\nend", "test.form:2:10: object Form1: property Font: expected a property of Font"},
        {"object Form1: TForm1\n  Left = 'x'\nend", "test.form:2:10: object Form1: property Left: expected an integer"},
        {"object Form1: TForm1\n  Left = 3000000000\nend", "test.form:2:10: object Form1: property Left: integer out of range"},
        {"object Form1: TForm1\n  Left = 2147483648\nend", "test.form:2:10: object Form1: property Left: integer out of range"},
        {"object Form1: TForm1\n  Top = -2147483649\nend", "test.form:2:9: object Form1: property Top: integer out of range"},
        {"object Form1: TForm1\n  object Edit1: TEdit\n    object Label1: TLabel\n    end\n  end\nend",
         "test.form:3:5: object Label1: only the form can hold controls"},
        {"object Form1: TForm1\n  Caption = 5\nend", "test.form:2:13: object Form1: property Caption: expected a string"},
        {"object Form1: TForm1\n  Color = clPink\nend", "test.form:2:11: object Form1: property Color: expected a colour"},
        {"object Form1: TForm1\n  OldCreateOrder = Yes\nend",
         "test.form:2:20: object Form1: property OldCreateOrder: expected True or False"},
        {"object Form1: TForm1\n  Font.Style = [fsWide]\nend",
         "test.form:2:16: object Form1: property Font.Style: unknown font style fsWide"},
        {"object Form1: TForm1\n  object Button1: TButton\n    OnClick = Button2Click\n  end\nend",
         "test.form:3:15: object Button1: property OnClick: TForm1 has no published method Button2Click"},
        {"object Form1: TForm1\n  object Button1: TButton\n    OnClick = 'Button1Click'\n  end\nend",
         "test.form:3:15: object Button1: property OnClick: expected a method name"},
        {"object Form1: TForm1\n  object Label1: TLabel\n    FocusControl = SpinEdit9\n  end\nend",
         "test.form:3:20: object Label1: property FocusControl: no component named SpinEdit9"},
        {"object Form1: TForm1\n  object Label1: TLabel\n    FocusControl = Label2\n  end\n"
         "  object Label2: TLabel\n  end\nend",
         "test.form:3:20: object Label1: property FocusControl: expected a control that takes the focus"},
        {"object Form1: TForm1\n  object Label1: TLabel\n    FocusControl = 'Edit1'\n  end\nend",
         "test.form:3:20: object Label1: property FocusControl: expected a component name"},
        {"object Form1: TForm1\n  Left = 1.5\nend", "test.form:2:11: object Form1: property Left: unsupported kind of value"},
        {"object Form1: TForm1\n  Left = {00}\nend", "test.form:2:10: object Form1: property Left: unsupported kind of value"},
        {"object Form1: TForm1\n  Left =\n  Top = 1\nend", "test.form:2:9: object Form1: property Left: missing value"},
        {"object Form1: TForm1\n  Left 5\nend", "test.form:2:8: object Form1: property Left: expected '='"},
        {"object Form1: TForm1\n  Caption = 'Dez\nend", "test.form:2:17: object Form1: property Caption: unterminated string"},
        {"object Form1: TForm1\n  Caption = #\nend",
         "test.form:2:14: object Form1: property Caption: expected a character code after #"},
        {"object Form1: TForm1\n  Caption = #1114112\nend",
         "test.form:2:13: object Form1: property Caption: character code out of range"},
        {"object Form1: TForm1\n  Caption = 'x'#55296\nend",
         "test.form:2:16: object Form1: property Caption: a surrogate code is not a character"},
        {"object Form1: TForm1\n  Caption = #57343'x'\nend",
         "test.form:2:13: object Form1: property Caption: a surrogate code is not a character"},
        // A second object of a name, in any case, is refused where it begins.
        {"object Form1: TForm1\n  object Edit1: TEdit\n  end\n  object Edit1: TEdit\n  end\nend",
         "test.form:4:3: object Edit1: a component named Edit1 already exists"},
        {"object Form1: TForm1\n  object Label1: TLabel\n  end\n  object Edit1: TEdit\n  end\n"
         "  object LABEL1: TLabel\n  end\nend",
         "test.form:6:3: object LABEL1: a component named Label1 already exists"},
        {"object Form1: TForm1\n  Left = 1\n", "test.form:3:1: object Form1: missing end"},
        {"object Form1 TForm1\nend", "test.form:1:14: object Form1: expected ':'"},
        {"form Form1: TForm1\nend", "test.form:1:1: expected object"},
        {"object Form1: TForm1\nend\nend", "test.form:3:1: text after the last end"},
        {"", "test.form:1:1: expected object"},
    };
    for (const auto& c : cases) EXPECT_EQ(readError(c.text), c.expected) << c.text;
}

TEST(FormDescription, JoinsQuotedRunsAndCharacterCodesIntoOneString)
{
    TForm1 form(nullptr);
    readForm(form, TForm1::StaticClass(), "object Form1: TForm1\n  Caption = 'It''s '#281#32'ok'\nend", "test.form");
    EXPECT_EQ(form.Caption(), "It's \u0119 ok");
    // The characters either side of the surrogates, and the last one.
    readForm(form, TForm1::StaticClass(), "object Form1: TForm1\n  Caption = #55295#57344#1114111\nend", "test.form");
    EXPECT_EQ(form.Caption(), "\uD7FF\uE000\U0010FFFF");
}

TEST(FormDescription, ReadsIntegersAcrossTheWhole32BitRange)
{
    TForm1 form(nullptr);
    readForm(form, TForm1::StaticClass(), "object Form1: TForm1\n  Left = -2147483648\n  Top = 2147483647\nend",
             "test.form");
    EXPECT_EQ(form.Left(), INT32_MIN);
    EXPECT_EQ(form.Top(), INT32_MAX);
}

TEST(FormDescription, ALabelLetsGoOfItsFocusControlWhenThatIsFreed)
{
    TForm1 form(nullptr);
    readForm(form, TForm1::StaticClass(),
             "object Form1: TForm1\n  object Label1: TLabel\n    FocusControl = Edit1\n  end\n"
             "  object Edit1: TEdit\n  end\nend",
             "test.form");
    ASSERT_EQ(form.Label1->FocusControl(), form.Edit1);
    delete form.Edit1;
    EXPECT_EQ(form.Label1->FocusControl(), nullptr);
}
