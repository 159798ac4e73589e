// Fuzzes the game's command line: the input is the arguments after the program's name,
// one a line. Whatever they are, they are read into the options or refused with one line
// that says why, never with a crash, an exception or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {
constexpr std::size_t kMostArguments = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> words;
    for (std::string line; words.size() < kMostArguments && std::getline(in, line);) words.push_back(line);
    std::vector<std::string_view> args(words.begin(), words.end());
    wm::ParsedCommandLine parsed = wm::parseCommandLine(args);
    if (parsed.error.find('\n') != std::string::npos) {
        std::fprintf(stderr, "a refusal of more than one line: %s\n", parsed.error.c_str());
        std::abort();
    }
    return 0;
}
