// The real main menu on the offscreen driver with saved progress that an older or damaged
// save could leave behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../progress/TempFolder.h"
#include "progress/Keys.h"
#include "progress/SqliteStore.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

// A stored rider's name of a megabyte (today's menu shows 16 characters of it) once held
// the menu's first frame for ever; it is drawn as fast as any, and the game quits as asked.
TEST(MainMenuScreen, AMegabyteStoredNameIsDrawnLikeAnyOther) {
    test::TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setText(keys::Name, std::string(1 << 20, 'x'));
        store->setInt(keys::Tutorial, 1);
    }
    const fs::path out = folder.path() / "out.txt";
    // A stuck frame would outlast the timeout: the run then fails instead of hanging.
    std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" timeout 120 \"" WM_GAME_BIN "\" --assets \"" WM_SOURCE_DIR
        "/assets\" --data \"" +
        folder.path().string() + "\" --ads none --seed 1 --scene MainMenu --benchmark 5 > \"" + out.string() +
        "\" 2>&1";
    std::ifstream log;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    log.open(out);
    std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said.find("cannot be drawn"), std::string::npos) << said;
}

} // namespace
} // namespace wm
