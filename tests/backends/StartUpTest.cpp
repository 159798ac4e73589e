// The real game started on the offscreen driver with what a player or an older or damaged
// save could hand it: it starts as it should, or says once why it cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "../progress/TempFolder.h"
#include "progress/Keys.h"
#include "progress/SqliteStore.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string said; // on stdout and stderr
};

// A stuck frame outlasts the timeout: the run then fails instead of hanging the tests.
GameRun startGame(const fs::path& data, const std::string& arguments) {
    const fs::path out = data / "out.txt";
    std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" timeout 120 \"" WM_GAME_BIN "\" --assets \"" WM_SOURCE_DIR
        "/assets\" --data \"" +
        data.string() + "\" --ads none --seed 1 " + arguments + " > \"" + out.string() + "\" 2>&1";
    GameRun run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(out);
    run.said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// A stored rider's name of a megabyte (the menu shows 16 characters of it) once held the
// menu's first frame for ever; it is drawn as fast as any, and the game quits as asked.
TEST(StartUp, AMegabyteStoredNameIsDrawnLikeAnyOther) {
    test::TempFolder folder;
    {
        auto store = SqliteStore::open(folder.path());
        store->setText(keys::Name, std::string(1 << 20, 'x'));
        store->setInt(keys::Tutorial, 1);
    }
    GameRun run = startGame(folder.path(), "--scene MainMenu --benchmark 5");
    EXPECT_EQ(run.exitCode, 0) << run.said;
    EXPECT_EQ(run.said.find("cannot be drawn"), std::string::npos) << run.said;
}

TEST(StartUp, ASceneThatCannotBeLoadedIsReportedOnce) {
    test::TempFolder folder;
    GameRun run = startGame(folder.path(), "--scene Nowhere --benchmark 5");
    EXPECT_EQ(run.exitCode, 2) << run.said;
    const std::string report = "no scene 'Nowhere'";
    auto first = run.said.find(report);
    ASSERT_NE(first, std::string::npos) << run.said;
    EXPECT_EQ(run.said.find(report, first + 1), std::string::npos) << run.said;
}

} // namespace
} // namespace wm
