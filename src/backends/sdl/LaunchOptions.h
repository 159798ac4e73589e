#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wm {

enum class AdsMode { None, Demo };

// A scripted click for screenshots: pressed and released in frame `frame` (counted
// from 0) at a canvas point (1280 x 720 units), or where a player aims at the object at
// a scene path when `path` is set (the centre of a widget, the middle of what the camera
// sees of an object of the world).
struct Tap {
    int frame = 0;
    float x = 0, y = 0;
    std::string path;
};

// A scripted key for screenshots: held down from frame `frame` (counted from 0) for
// `frames` frames, as a player holds it; `key` is the key's name as SDL gives it ("Up",
// "Left", "W", "Return").
struct KeyHold {
    int frame = 0;
    std::string key;
    int frames = 1;
};

// A scripted call for screenshots of states a player needs minutes to reach (a level's
// end): in frame `frame`, the public operation `operation` (without argument) of the
// component of class `component` on the object at `path`, as a control bound to it calls it.
struct ScriptedCall {
    int frame = 0;
    std::string path;
    std::string component;
    std::string operation;
};

// How the desktop app runs, whatever the game: where its files are, the window, the
// ads service, and the fixed-step runs for screenshots and benchmarks.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;   // where the store and analytics live
    std::optional<std::filesystem::path> assetsDir; // scenes, fonts, sounds, textures
    AdsMode ads = AdsMode::Demo;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::filesystem::path> screenshot;
    int frames = 0; // frames before the screenshot
    // Every this many frames (0: none) from frame `everyFrom` on, the frame is kept as a
    // picture too, to look at a transition frame by frame: beside the screenshot as
    // FILE-NNNNNN.png, or without one in the data folder's frames/ as frame-NNNNNN.png.
    int every = 0;
    int everyFrom = 0;
    std::optional<std::uint64_t> seed;
    int benchmarkFrames = 0; // 0: no benchmark
    std::vector<Tap> taps;   // in the order given
    std::optional<Tap> hold; // a finger put down in its frame and kept down to the end
    std::vector<KeyHold> keys;
    std::vector<ScriptedCall> calls;
};

} // namespace wm
