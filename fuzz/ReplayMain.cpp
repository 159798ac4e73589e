// Replays saved fuzz inputs without libFuzzer: each file named on the command line, or
// every file inside a folder named there, goes once through LLVMFuzzerTestOneInput. The
// normal build makes every fuzz target into such a program, so that the saved corpus
// and the reproducers of every crash and hang found run as tests with any compiler.
//
//   fuzz-TARGET [--part K/N] FILE-OR-FOLDER...
//
// With --part, only the K-th of every N inputs (K from 1), so that a large corpus runs as
// N tests side by side.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files of the arguments from argv[first] on, folders' contents in name order.
std::vector<fs::path> inputsOf(int first, int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = first; i < argc; ++i) {
        fs::path given(argv[i]);
        std::error_code ec;
        if (!fs::is_directory(given, ec)) {
            files.push_back(given);
            continue;
        }
        std::vector<fs::path> inside;
        for (const auto& entry : fs::directory_iterator(given, ec))
            if (entry.is_regular_file(ec)) inside.push_back(entry.path());
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

struct Part {
    std::size_t number; // from 0
    std::size_t of;
};

// "K/N" with 1 <= K <= N.
std::optional<Part> partOf(std::string_view text) {
    std::size_t k = 0;
    std::size_t n = 0;
    const char* end = text.data() + text.size();
    auto [slash, first] = std::from_chars(text.data(), end, k);
    if (first != std::errc() || slash == end || *slash != '/') return std::nullopt;
    auto [rest, second] = std::from_chars(slash + 1, end, n);
    if (second != std::errc() || rest != end || k < 1 || k > n) return std::nullopt;
    return Part{k - 1, n};
}

} // namespace

int main(int argc, char** argv) {
    Part part{0, 1};
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--part") {
        std::optional<Part> given = partOf(argv[2]);
        if (!given) {
            std::cerr << argv[0] << ": --part takes K/N with 1 <= K <= N, not '" << argv[2] << "'\n";
            return 2;
        }
        part = *given;
        first = 3;
    }
    if (argc <= first) {
        std::cerr << "usage: " << argv[0] << " [--part K/N] FILE-OR-FOLDER...\n";
        return 2;
    }
    std::vector<fs::path> all = inputsOf(first, argc, argv);
    std::vector<fs::path> files;
    for (std::size_t i = part.number; i < all.size(); i += part.of) files.push_back(all[i]);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << file << '\n';
            return 1;
        }
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::cout << "replaying " << file.string() << std::endl;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::cout << files.size() << " inputs replayed" << std::endl;
    return 0;
}
