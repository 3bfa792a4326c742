#include "FontChoice.h"

#include "rules/FontFaces.h"
#include "rules/Utf8.h"

namespace gui {

// Each character once, and no control characters, which are never drawn.
bool FontChoice::UseCharacters(std::string_view utf8)
{
    const std::size_t before = characters_.size();
    for (const char32_t character : rules::decodeUtf8(utf8)) {
        const std::string encoded = rules::encodeUtf8(std::u32string(1, character));
        if (character >= U' ' && characters_.find(encoded) == std::string::npos) characters_ += encoded;
    }
    if (characters_.size() == before) return false;
    chosen_.clear();
    return true;
}

platform::FontSpec FontChoice::Native(const platform::FontSpec& asked, const platform::Platform& platform)
{
    const Key key{asked.face, asked.bold, asked.italic};
    auto found = chosen_.find(key);
    if (found == chosen_.end()) {
        platform::FontSpec trial = asked;
        const std::string face = rules::chooseFace(
            asked.face, platform.messageFace(),
            [&](std::string_view candidate) { return platform.installedUnderItsName(candidate); },
            [&](std::string_view candidate) {
                trial.face = candidate;
                return platform.drawsEveryCharacter(trial, characters_);
            });
        found = chosen_.emplace(key, face).first;
    }
    platform::FontSpec native = asked;
    native.face = found->second;
    return native;
}

}  // namespace gui
