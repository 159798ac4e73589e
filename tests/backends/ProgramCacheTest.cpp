/*
 * Checks that compiled shader programs survive from one start to the next and that a bad stored
 * file costs no more than a new compile. The first tests use ProgramCache alone in a temporary
 * folder and spoil its files byte by byte. The fixture then runs the real game several times on
 * one data folder and reads from its output how many programs came from stored binaries. Its
 * starts build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "../progress/TempFolder.h"
#include "backends/sdl/ProgramCache.h"
#include "backends/sdl/Shaders.h"
#include "platform/core/Services.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

class Lines final : public DiagnosticLog {
public:
    // Copies the line, as a string_view need not outlive the call.
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary that closes at the end of the statement, so the bytes can be read back
// at once.
void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const ProgramCache::Binary kBinary{0x8741, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};

TEST(ProgramCache, GivesBackWhatThisDriverStoredForTheSameShaderText) {
    test::TempFolder folder;
    Lines log;
    ProgramCache cache(folder.path() / "shader-cache", "Mesa 22 llvmpipe", log);
    EXPECT_EQ(cache.load("lit", "void main() {}"), std::nullopt); // nothing stored yet
    cache.store("lit", "void main() {}", kBinary);
    EXPECT_EQ(cache.load("lit", "void main() {}"), kBinary);
    EXPECT_EQ(cache.load("lit", "void main() { discard; }"), std::nullopt) << "the shader changed";
    // Same folder, name and text; only the driver's description differs, and that alone must make
    // the entry useless.
    EXPECT_EQ(ProgramCache(folder.path() / "shader-cache", "Mesa 23 llvmpipe", log).load("lit", "void main() {}"),
              std::nullopt)
        << "another driver";
    cache.forget("lit");
    EXPECT_EQ(cache.load("lit", "void main() {}"), std::nullopt);
    // Misses are ordinary and leave nothing on the log.
    EXPECT_TRUE(log.lines.empty());
}

TEST(ProgramCache, ADamagedFileIsNotUsed) {
    test::TempFolder folder;
    Lines log;
    ProgramCache cache(folder.path(), "driver", log);
    cache.store("sky", "text", kBinary);
    const std::string good = readAll(cache.fileOf("sky"));
    // The damages below count on this layout: 40 bytes of header, then the 12 of the binary, 52 in
    // all. A cut to 20 therefore ends inside the header, and the last byte belongs to the binary.
    ASSERT_EQ(good.size(), 40 + kBinary.bytes.size());
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    // Each damage starts from a fresh copy of the good file. The changed byte turns 12 into 76 and
    // leaves the length as it was, so a check of sizes alone would not notice it.
    for (const Damage& damage : std::vector<Damage>{
             {"empty", [](std::string& b) { b.clear(); }},
             {"cut in the header", [](std::string& b) { b.resize(20); }},
             {"cut in the binary", [](std::string& b) { b.pop_back(); }},
             {"longer than it says", [](std::string& b) { b += "x"; }},
             {"a byte of the binary changed", [](std::string& b) { b.back() ^= 0x40; }},
             {"not one of ours", [](std::string& b) { b[0] = 'X'; }},
             {"another version of the format", [](std::string& b) { b[8] = 9; }},
             {"an absurd length", [](std::string& b) { b[31] = 0x7f; }},
         }) {
        std::string bytes = good;
        damage.apply(bytes);
        writeAll(cache.fileOf("sky"), bytes);
        EXPECT_EQ(ProgramCache::readFile(cache.fileOf("sky")), std::nullopt) << damage.what;
        EXPECT_EQ(cache.load("sky", "text"), std::nullopt) << damage.what;
    }
    // The good bytes load again through the same cache object, so the refusals came from the
    // damage and not from something the cache remembered.
    writeAll(cache.fileOf("sky"), good);
    EXPECT_EQ(cache.load("sky", "text"), kBinary);
}

TEST(ProgramCache, AFolderThatCannotBeWrittenIsSaidOnTheLogOnly) {
    test::TempFolder folder;
    // A plain file already has the folder's name, so the folder cannot be made.
    writeAll(folder.path() / "taken", "a file where the folder should be");
    Lines log;
    ProgramCache cache(folder.path() / "taken", "driver", log);
    cache.store("ui", "text", kBinary);
    EXPECT_EQ(cache.load("ui", "text"), std::nullopt);
    // One line for the failed store; the load that finds nothing adds none.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("shader 'ui' not kept for the next start"), std::string::npos) << log.lines[0];
}

// The game itself on the offscreen driver: the second start takes every program from
// the binaries the first kept; a binary the driver refuses, or a damaged file, is
// compiled again and replaced, and the game runs on.
class ProgramCacheInTheGame : public ::testing::Test {
protected:
    // How many programs a start took from stored binaries.
    int start() {
        // All starts share the data folder, which is how one finds what another stored. The output
        // file is overwritten each time, so only the latest run is read. Leak detection is added
        // after the caller's own ASAN_OPTIONS, which stay in force.
        std::string command =
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" \"" WM_GAME_BIN "\" --assets \"" WM_SOURCE_DIR
            "/assets\" --data \"" +
            folder.path().string() + "\" --ads none --seed 1 --level 5 --benchmark 2 > \"" +
            (folder.path() / "out.txt").string() + "\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << readAll(folder.path() / "out.txt");
        std::string out = readAll(folder.path() / "out.txt");
        std::smatch match;
        if (!std::regex_search(
                out, match, std::regex("(\\d) of " + std::to_string(Shaders::kPrograms) + " from stored binaries"))) {
            // -1 is no possible count, so the caller's comparison fails as well.
            ADD_FAILURE() << out;
            return -1;
        }
        return std::stoi(match[1]);
    }
    [[nodiscard]] fs::path stored(const std::string& name) const {
        return folder.path() / "shader-cache" / (name + ".bin");
    }

    // GoogleTest makes a new fixture for each test, so the first start finds an empty cache.
    test::TempFolder folder;
};

TEST_F(ProgramCacheInTheGame, TheSecondStartCompilesNothingAndABadBinaryIsCompiledAgain) {
    EXPECT_EQ(start(), 0);
    if (!fs::exists(stored("lit"))) GTEST_SKIP() << "this driver offers no program binaries";
    EXPECT_EQ(start(), Shaders::kPrograms);

    // Well-formed but not the driver's: refused, so compiled and stored anew.
    std::optional<ProgramCache::Entry> lit = ProgramCache::readFile(stored("lit"));
    // An assertion rather than an expectation, because the entry is dereferenced next.
    ASSERT_TRUE(lit);
    std::fill(lit->binary.bytes.begin(), lit->binary.bytes.end(), std::uint8_t{0x5a});
    std::string error;
    // Going through writeFile keeps the file well-formed around the foreign bytes. Written raw,
    // they would be turned away as damage and never reach the driver.
    ASSERT_TRUE(ProgramCache::writeFile(stored("lit"), *lit, error)) << error;
    // Only "lit" is compiled; the next start finds its replacement and takes them all again.
    EXPECT_EQ(start(), Shaders::kPrograms - 1);
    EXPECT_EQ(start(), Shaders::kPrograms);

    // Damaged on disk: not even offered to the driver.
    std::string sky = readAll(stored("sky"));
    writeAll(stored("sky"), sky.substr(0, sky.size() / 2));
    EXPECT_EQ(start(), Shaders::kPrograms - 1);
    // The full size is back, so the start wrote the file anew instead of leaving the half.
    EXPECT_EQ(readAll(stored("sky")).size(), sky.size());
    EXPECT_EQ(start(), Shaders::kPrograms);
}

} // namespace
} // namespace wm
