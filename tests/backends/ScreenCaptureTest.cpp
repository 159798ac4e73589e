/*
 * Asks for three screenshot names with one fixed time stamp and checks that they differ and that
 * the first picture keeps its contents. The folder carries the process id, so test processes
 * running at once stay apart, and it is emptied first in case an earlier process had the same id.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "backends/sdl/ScreenCapture.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

TEST(ScreenCapture, PicturesTakenInTheSameSecondGetNamesOfTheirOwn) {
    fs::path folder = fs::temp_directory_path() / ("wm-capture-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string stamp = "20250601-101500";
    std::vector<std::string> names;
    for (int shot = 0; shot < 3; ++shot) {
        fs::path file = newScreenshotFile(folder, stamp);
        names.push_back(file.filename().string());
        // Creating the file is what takes the name: the next request finds it in use and moves on
        // to -2, then -3.
        std::ofstream(file) << "picture " << shot;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"screenshot-20250601-101500.png", "screenshot-20250601-101500-2.png",
                                               "screenshot-20250601-101500-3.png"}));
    std::ifstream first(folder / names[0]);
    std::string kept;
    std::getline(first, kept);
    EXPECT_EQ(kept, "picture 0") << "the first picture is still there";
    fs::remove_all(folder);
}

} // namespace
} // namespace wm
