// Runs the real game for a few seconds of a level on SDL's offscreen video driver with
// Mesa's software OpenGL, saves a screenshot and checks that it is a frame of a meadow:
// sky above, grass below and a character in the middle, where the camera looks.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace wm {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

class Picture {
public:
    explicit Picture(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    [[nodiscard]] bool loaded() const { return surface_ != nullptr; }
    [[nodiscard]] int width() const { return surface_->w; }
    [[nodiscard]] int height() const { return surface_->h; }
    [[nodiscard]] Rgb at(int x, int y) const {
        auto* p = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
    }
    // Mean colour of a box.
    [[nodiscard]] Rgb mean(int x0, int y0, int x1, int y1) const {
        Rgb sum;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb c = at(x, y);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
        double n = static_cast<double>((x1 - x0) * (y1 - y0));
        return {sum.r / n, sum.g / n, sum.b / n};
    }
    // Share of the box's pixels that are neither sky (blue first) nor grass (green first).
    [[nodiscard]] double shareOfThings(int x0, int y0, int x1, int y1) const {
        int things = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb c = at(x, y);
                bool sky = c.b > c.r && c.b >= c.g;
                bool grass = c.g > c.r && c.g > c.b;
                if (!sky && !grass) ++things;
            }
        return static_cast<double>(things) / ((x1 - x0) * (y1 - y0));
    }
    [[nodiscard]] std::size_t distinctColours() const {
        std::set<int> seen;
        for (int y = 0; y < height(); y += 3)
            for (int x = 0; x < width(); x += 3) {
                Rgb c = at(x, y);
                seen.insert((static_cast<int>(c.r) / 8) << 10 | (static_cast<int>(c.g) / 8) << 5 |
                            static_cast<int>(c.b) / 8);
            }
        return seen.size();
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Runs the game with `arguments` for `frames` frames in a data folder of its own named
// after `run`, and saves the last frame as shot.png there. Returns the folder.
fs::path playGame(const std::string& run, const std::string& arguments, int frames) {
    fs::path folder = fs::temp_directory_path() / ("wm-shot-" + std::to_string(::getpid()) + "-" + run);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Under the sanitizers, the software GL driver is unloaded at exit with allocations of its
    // own still held; the leak check cannot name them, so it is off for the game's process.
    std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" "
        "\"" WM_GAME_BIN "\" --assets \"" WM_SOURCE_DIR "/assets\" --data \"" +
        folder.string() + "\" --seed 1 " + arguments + " --screenshot \"" + (folder / "shot.png").string() +
        "\" --frames " + std::to_string(frames) + " > \"" + (folder / "log.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

// Plays `level` for `frames` frames with the given ads service and taps.
fs::path playLevel(int level, const std::string& ads, const std::string& taps, int frames) {
    return playGame(std::to_string(level), "--ads " + ads + " --level " + std::to_string(level) + " " + taps, frames);
}

// The progression texts of the run's analytics, in order.
std::vector<std::string> analyticsTexts(const fs::path& folder) {
    std::ifstream file(folder / "analytics.jsonl");
    std::vector<std::string> texts;
    for (std::string line; std::getline(file, line);) texts.push_back(line.substr(line.find("\"text\":")));
    return texts;
}

// Taps that skip the cut scene after 1 s and press the objective's OK after 1.5 s.
const std::string kSkipAndOk =
    "--tap 60:/CutSceneCamera/CutScenes/SkipBtn --tap 90:/Canvas/ObjectiveDialog/Panel/OkBtn";

// Plays `level` for 200 frames, skipping its cut scene and confirming its objective, and
// saves the last frame.
fs::path screenshotOfLevel(int level) { return playLevel(level, "none", kSkipAndOk, 200) / "shot.png"; }

void expectMeadowFrame(int level) {
    fs::path shot = screenshotOfLevel(level);
    Picture p(shot);
    ASSERT_TRUE(p.loaded()) << shot;
    ASSERT_EQ(p.width(), 1280);
    ASSERT_EQ(p.height(), 720);
    EXPECT_GT(p.distinctColours(), 200u) << "a real frame has many colours";
    Rgb sky = p.mean(420, 10, 860, 130);
    EXPECT_GT(sky.b, sky.r + 20) << "sky-blue at the top";
    EXPECT_GT(sky.b, 150);
    Rgb ground = p.mean(380, 600, 900, 715);
    EXPECT_GT(ground.g, ground.r + 15) << "green grass at the bottom";
    EXPECT_GT(ground.g, ground.b + 15);
    EXPECT_GT(p.shareOfThings(580, 360, 700, 560), 0.12) << "a character in the middle";
    fs::remove_all(shot.parent_path());
}

TEST(Screenshot, RidingLevelShowsSkyGroundAndHorseWithRider) { expectMeadowFrame(5); }

// Below the top quality the world is drawn smaller and scaled up under the UI: at every
// quality it reaches each edge of the frame, sky at the top corners, grass at the bottom.
TEST(Screenshot, TheWorldReachesEveryEdgeOfTheFrameAtEveryQuality) {
    for (int quality : {1, 2, 3}) {
        std::string level = "--ads none --level 5 --quality " + std::to_string(quality) + " " + kSkipAndOk;
        fs::path folder = playGame("quality" + std::to_string(quality), level, 200);
        Picture p(folder / "shot.png");
        ASSERT_TRUE(p.loaded()) << folder;
        for (int left : {0, 1264}) {
            Rgb sky = p.mean(left, 0, left + 16, 60);
            EXPECT_GT(sky.b, sky.r + 40) << "quality " << quality << ", sky at x " << left;
            Rgb grass = p.mean(left, 690, left + 16, 720);
            EXPECT_GT(grass.g, grass.r + 30) << "quality " << quality << ", grass at x " << left;
        }
        fs::remove_all(folder);
    }
}

TEST(Screenshot, OnFootLevelShowsSkyGroundAndRider) { expectMeadowFrame(7); }

// A tap at a path that names no object is a line of the log, whatever its numbers.
TEST(Screenshot, ATapAtNoObjectSaysSoAndTheGamePlaysOn) {
    fs::path folder = playLevel(5, "none",
                                "--tap 2:/Canvas/99999999999999999999999 --tap 3:/Nowhere "
                                "--tap 90:/Canvas/ObjectiveDialog/Panel/OkBtn",
                                100);
    std::ifstream file(folder / "log.txt");
    std::string log{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(log.find("--tap 2:/Canvas/99999999999999999999999 taps nothing: no child 99999999999999999999999 "
                       "under /Canvas (it has "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("--tap 3:/Nowhere taps nothing: no object 'Nowhere' under the scene root"), std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(folder / "shot.png"));
    fs::remove_all(folder);
}

// A level opens on its cut scene, flying over the meadow: its very first frame, and
// those of the first seconds, show the sunlit meadow, nothing black.
TEST(Screenshot, TheFirstFramesOfALevelShowTheLevel) {
    for (int frames : {1, 2, 30, 60, 120}) {
        SCOPED_TRACE(frames);
        fs::path folder = playLevel(7, "none", "", frames);
        Picture p(folder / "shot.png");
        ASSERT_TRUE(p.loaded());
        EXPECT_GT(p.distinctColours(), 200u) << "a real frame has many colours";
        Rgb whole = p.mean(0, 0, 1280, 720);
        EXPECT_GT(whole.g, 130) << "bright, not black";
        Rgb middle = p.mean(0, 250, 1280, 500);
        EXPECT_GT(middle.g, middle.r + 15) << "green grass";
        EXPECT_GT(middle.g, middle.b + 15);
        fs::remove_all(folder);
    }
}

// A player's way through a level in the window: Skip, OK, Up held down the farm track to
// the meadow gate (straight ahead of her), WHISTLE, a finger held on the horse as it comes
// (the level completes 4 s of cuddling later), the full-screen ad that the completion
// brings (a click on the level's NEXT under it does nothing), its close button, then NEXT
// starts the next level. In a small window: it is the way through that counts here.
TEST(Screenshot, ALevelPlaysToItsEndAndNextStartsTheNextOne) {
    fs::path folder = playLevel(3, "demo",
                                kSkipAndOk +
                                    " --window 320x180 --key 100:Up:2880 "
                                    "--tap 3010:/Levels/Level3/Continue/WhistleBtn "
                                    "--hold 3490:/Levels/Level3/Course/CallHorse/CuddleView/Horse "
                                    "--tap 3870:/Canvas/CompleteDialog/Panel/NextBtn --tap 3890:1224,56 "
                                    "--tap 3930:/Canvas/CompleteDialog/Panel/NextBtn",
                                3990);
    EXPECT_EQ(analyticsTexts(folder),
              (std::vector<std::string>{"\"text\":\" Level Start 3\"}", "\"text\":\" Level Complete 3\"}",
                                        "\"text\":\" Level Start 4\"}"}));
    fs::remove_all(folder);
}

// A photo holds the ride, never an ad or the game's controls: the free ride entered from
// the main menu, whose banner stays at the top, its photo mode's SHOT saves a picture with
// the sky where the banner and the photo mode's hint stand on the screen.
TEST(Screenshot, APhotoHoldsNoAdAndNoControls) {
    fs::path folder = playGame("photo",
                               "--ads demo --scene MainMenu --tap 5:/Canvas/ProfileDialog/Panel/CloseBtn "
                               "--tap 10:/Canvas/MainPanel/FreeRideBtn --tap 40:/Canvas/ObjectiveDialog/Panel/OkBtn "
                               "--tap 60:/Canvas/GameplayButtons/PhotoBtn --tap 90:/Canvas/PhotoControls/ShotBtn",
                               150);
    fs::path photo;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("screenshot-", 0) == 0) photo = entry.path();
    ASSERT_FALSE(photo.empty()) << "SHOT saved a picture";
    Picture screen(folder / "shot.png"), saved(photo);
    ASSERT_TRUE(screen.loaded() && saved.loaded());
    Rgb banner = screen.mean(440, 8, 840, 66);
    EXPECT_GT(banner.b, 130) << "the screen shows the demo banner";
    EXPECT_LT(banner.r, 60);
    Rgb sky = saved.mean(440, 8, 840, 66);
    EXPECT_GT(sky.r, 90) << "the photo shows the sky there, not the banner";
    EXPECT_GT(sky.b, sky.r);
    Rgb shot = saved.mean(1090, 540, 1210, 660), shotOnScreen = screen.mean(1090, 540, 1210, 660);
    EXPECT_GT(shotOnScreen.r + shotOnScreen.g + shotOnScreen.b, 600) << "SHOT is on the screen";
    EXPECT_LT(shot.r + shot.g + shot.b, 600) << "and not in the photo";
    fs::remove_all(folder);
}

// A first launch as a player goes through it: the loading screen opens the main menu by
// itself; the profile question put aside, the horses, select, level 1, and the level starts.
TEST(Screenshot, TheLaunchLeadsThroughTheMenusIntoALevel) {
    fs::path folder = playGame("launch",
                               "--ads none --tap 400:/Canvas/ProfileDialog/Panel/CloseBtn "
                               "--tap 410:/Canvas/MainPanel/HorsesBtn --tap 430:/Canvas/HorseSelection/SelectBtn "
                               "--tap 450:/Canvas/LevelSelection/Levels/Level1",
                               620);
    EXPECT_EQ(analyticsTexts(folder), (std::vector<std::string>{"\"text\":\" Screen 1 Main Menu Start \"}",
                                                                "\"text\":\" Screen 3 Level Selection Start \"}",
                                                                "\"text\":\" Level Start 1\"}"}));
    fs::remove_all(folder);
}

} // namespace
} // namespace wm
