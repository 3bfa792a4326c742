// The syntax of form descriptions: text to a tree of objects and properties.

#include "FormParser.h"
#include "rules/SameText.h"
#include "rules/Utf8.h"

#include <limits>

namespace gui {
namespace {

// Deep enough for any real form, and small enough that a hostile text cannot exhaust the stack.
constexpr int maxNesting = 64;

bool isIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Parser {
public:
    Parser(std::string_view text, std::string_view sourceName) : text_(text), sourceName_(sourceName) {}

    ObjectNode parseRoot()
    {
        skipBlanks();
        ObjectNode root = parseObject(0);
        skipBlanks();
        if (!atEnd()) fail("text after the last end");
        return root;
    }

private:
    ObjectNode parseObject(int depth)
    {
        if (depth >= maxNesting) fail("objects nested too deeply");
        skipBlanks();
        ObjectNode node;
        node.position = position();
        expectKeyword("object");
        node.name = identifier("an object name");
        objectName_ = node.name;
        expectSymbol(':');
        node.className = identifier("a class name");
        for (;;) {
            skipBlanks();
            if (atEnd()) fail("missing end");
            const SourcePosition at = position();
            const std::string_view word = peekIdentifier();
            if (rules::sameText(word, "end")) {
                advance(word.size());
                objectName_ = "";
                return node;
            }
            if (rules::sameText(word, "object")) {
                node.children.push_back(parseObject(depth + 1));
                objectName_ = node.name;
                continue;
            }
            propertyName_ = "";
            node.properties.push_back(parseProperty(at));
            propertyName_ = "";
        }
    }

    PropertyNode parseProperty(SourcePosition at)
    {
        PropertyNode property;
        property.position = at;
        property.name = identifier("a property name");
        while (peek() == '.') {
            advance(1);
            property.name += '.';
            property.name += identifier("a property name after the dot");
        }
        propertyName_ = property.name;
        expectSymbol('=');
        property.value = parseValue();
        return property;
    }

    // A value stands on the line of its property.
    PropertyValue parseValue()
    {
        while (peek() == ' ' || peek() == '\t') advance(1);
        PropertyValue value;
        value.position = position();
        const char c = peek();
        if (isDigit(c) || ((c == '-' || c == '+') && isDigit(peek(1)))) {
            value.kind = PropertyValue::Kind::Integer;
            value.integer = integer();
        } else if (c == '\'' || c == '#') {
            value.kind = PropertyValue::Kind::String;
            value.text = string();
        } else if (isIdentifierStart(c)) {
            value.kind = PropertyValue::Kind::Identifier;
            value.text = identifier("a value");
        } else if (c == '[') {
            value.kind = PropertyValue::Kind::Set;
            value.items = set();
        } else {
            fail(atEnd() || c == '\n' || c == '\r' ? "missing value" : "unsupported kind of value");
        }
        return value;
    }

    std::int64_t integer()
    {
        const SourcePosition start = position();
        const bool negative = peek() == '-';
        if (peek() == '-' || peek() == '+') advance(1);
        std::int64_t magnitude = 0;
        while (isDigit(peek())) {
            magnitude = magnitude * 10 + (peek() - '0');
            if (magnitude > std::numeric_limits<std::int32_t>::max() + std::int64_t{1})
                fail("integer out of range", start);
            advance(1);
        }
        if (peek() == '.' || isIdentifierStart(peek())) fail("unsupported kind of value");
        return negative ? -magnitude : magnitude;
    }

    // Quoted runs and #NNN character codes, written next to each other, make one string.
    std::string string()
    {
        std::string result;
        for (;;) {
            if (peek() == '\'') {
                advance(1);
                for (;;) {
                    if (atEnd() || peek() == '\n' || peek() == '\r') fail("unterminated string");
                    if (peek() == '\'') {
                        if (peek(1) != '\'') break;
                        advance(1);
                    }
                    result += peek();
                    advance(1);
                }
                advance(1);
            } else if (peek() == '#') {
                const SourcePosition start = position();
                advance(1);
                if (!isDigit(peek())) fail("expected a character code after #");
                std::uint32_t code = 0;
                while (isDigit(peek())) {
                    code = code * 10 + static_cast<std::uint32_t>(peek() - '0');
                    if (code > 0x10FFFF) fail("character code out of range", start);
                    advance(1);
                }
                // A surrogate half is no character of its own, and UTF-8 cannot carry it.
                if (code >= 0xD800 && code <= 0xDFFF) fail("a surrogate code is not a character", start);
                result += rules::encodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
            } else {
                return result;
            }
        }
    }

    std::vector<std::string> set()
    {
        advance(1);  // [
        std::vector<std::string> items;
        skipBlanks();
        if (peek() == ']') {
            advance(1);
            return items;
        }
        for (;;) {
            items.push_back(identifier("a set element"));
            skipBlanks();
            if (peek() == ']') {
                advance(1);
                return items;
            }
            expectSymbol(',');
        }
    }

    std::string identifier(const char* what)
    {
        skipBlanks();
        const std::string_view word = peekIdentifier();
        if (word.empty()) fail(std::string("expected ") + what);
        advance(word.size());
        return std::string(word);
    }

    // A view into the text: most identifiers peeked are only compared with a keyword.
    std::string_view peekIdentifier() const
    {
        std::size_t end = offset_;
        if (end < text_.size() && isIdentifierStart(text_[end])) {
            ++end;
            while (end < text_.size() && (isIdentifierStart(text_[end]) || isDigit(text_[end]))) ++end;
        }
        return text_.substr(offset_, end - offset_);
    }

    void expectKeyword(const char* keyword)
    {
        skipBlanks();
        const SourcePosition at = position();
        const std::string_view word = peekIdentifier();
        if (!rules::sameText(word, keyword)) fail(std::string("expected ") + keyword, at);
        advance(word.size());
    }

    void expectSymbol(char symbol)
    {
        skipBlanks();
        if (peek() != symbol) fail(std::string("expected '") + symbol + "'");
        advance(1);
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n')) advance(1);
    }

    bool atEnd() const { return offset_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const
    {
        return offset_ + ahead < text_.size() ? text_[offset_ + ahead] : '\0';
    }

    void advance(std::size_t count)
    {
        for (; count > 0 && !atEnd(); --count) {
            if (text_[offset_] == '\n') {
                ++line_;
                column_ = 1;
            } else {
                ++column_;
            }
            ++offset_;
        }
    }

    SourcePosition position() const { return {line_, column_}; }

    [[noreturn]] void fail(const std::string& what) { fail(what, position()); }
    [[noreturn]] void fail(const std::string& what, SourcePosition at)
    {
        throw EReadError(formatReadError(sourceName_, at, objectName_, propertyName_, what));
    }

    std::string_view text_;
    std::string_view sourceName_;
    std::size_t offset_ = 0;
    int line_ = 1;
    int column_ = 1;
    std::string objectName_;
    std::string propertyName_;
};

}  // namespace

ObjectNode parseFormDescription(std::string_view text, std::string_view sourceName)
{
    return Parser(text, sourceName).parseRoot();
}

}  // namespace gui
