// Runs a fuzzer's checks once on each given file, or on each file in a given folder: the seed
// corpus and every input the fuzzers once found, in the ordinary build and its sanitized twin. A
// file whose name carries an outcome before its extension ("nested.refused.form") must come to
// that outcome, as the fuzzer tells it; a file named otherwise may come to any.

#include "Outcome.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Whether the input came to the outcome that its name expects, if it expects one.
bool replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzz::outcome = {};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const std::string expected = file.stem().extension().string();
    if (expected.empty() || fuzz::outcome == std::string_view(expected).substr(1)) return true;
    std::fprintf(stderr, "%s: expected to be %s, was %.*s\n", file.string().c_str(), expected.c_str() + 1,
                 static_cast<int>(fuzz::outcome.size()), fuzz::outcome.data());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    int inputs = 0;
    int unexpected = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (!std::filesystem::exists(path)) {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 1;
        }
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(path);
        }
        for (const auto& file : files) {
            unexpected += !replay(file);
            ++inputs;
        }
    }
    std::printf("replayed %d inputs, %d of them to an outcome other than their name expects\n", inputs, unexpected);
    return inputs > 0 && unexpected == 0 ? 0 : 1;
}
