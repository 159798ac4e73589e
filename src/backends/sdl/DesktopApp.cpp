#include "backends/sdl/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/sdl/AudioPlayer.h"
#include "backends/sdl/DemoAds.h"
#include "backends/sdl/DemoAdsView.h"
#include "backends/sdl/DesktopControl.h"
#include "backends/sdl/FrameTimes.h"
#include "backends/sdl/GraphicsQuality.h"
#include "backends/sdl/Input.h"
#include "backends/sdl/JsonlAnalytics.h"
#include "backends/sdl/NoAds.h"
#include "backends/sdl/Platform.h"
#include "backends/sdl/ProgramCache.h"
#include "backends/sdl/RenderTarget.h"
#include "backends/sdl/Renderer.h"
#include "backends/sdl/ScreenCapture.h"
#include "backends/sdl/SdlLinks.h"
#include "backends/sdl/Shaders.h"
#include "backends/sdl/StderrLog.h"
#include "backends/sdl/TextRenderer.h"
#include "backends/sdl/TextureCache.h"
#include "backends/sdl/UiPainter.h"
#include "backends/sdl/UiRenderer.h"
#include "backends/sdl/Window.h"
#include "platform/Format.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SeededRandom.h"
#include "platform/engine/Engine.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "progress/SqliteStore.h"
#include "progress/TimeStamp.h"

namespace wm {

namespace {

// The step of every frame in screenshot and benchmark runs, so the game's progress there depends
// on the frame count and not on the machine's speed.
constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f; // a stall does not make the game jump further

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double secondsSince(Clock::time_point start) { return secondsBetween(start, Clock::now()); }

std::string timeStampForFile() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    // Zero-padded, and without colons, slashes or spaces, so the text can be part of a file name.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Window events that send the game to the background (a page hidden or closed in the
// browser): what is saved must be on disk.
bool goesToBackground(const SDL_Event& e) {
    // These are the events SDL sends on mobile systems; on the desktop the window events below
    // play that role.
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND || e.type == SDL_APP_TERMINATING)
        return true;
    return e.type == SDL_WINDOWEVENT &&
           (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            e.window.event == SDL_WINDOWEVENT_HIDDEN);
}

// Waits until the GPU has drawn the frame, not only taken the commands: a pixel of it is
// read back (WebGL's glFinish returns at once, so the same wait is made on every platform).
void waitForDrawing(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

} // namespace

// Everything the running game is made of, in the order it is built (and torn down in reverse).
struct DesktopApp::Parts {
    StderrLog log;
    std::filesystem::path data;
    std::unique_ptr<Window> window;
    std::unique_ptr<ProgramCache> programs;
    std::unique_ptr<Shaders> shaders;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<UiPainter> painter;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<RenderTarget> offscreen;
    std::unique_ptr<AudioPlayer> audio;
    std::unique_ptr<SqliteStore> store;
    SystemLocalClock clock;
    SeededRandom random;
    DemoAds demoAds;
    NoAds noAds;
    std::unique_ptr<JsonlAnalytics> analytics;
    std::unique_ptr<SdlLinks> links;
    std::unique_ptr<DesktopControl> control;
    std::unique_ptr<DemoAdsView> adsView;
    std::unique_ptr<SceneLoader> scenes;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Input> input;
    Clock::time_point started = Clock::now();
    Clock::time_point lastFrame = started;
    std::uint64_t keptFlushes = 0; // the store's flushes the platform has been told to keep
    FrameTimes times;
    // The parts of each benchmark frame: the game's step (input, rules, sound, saving), the
    // drawing commands given, and the wait until their pixels are drawn.
    FrameTimes stepTimes, commandTimes, drawingTimes;
    int frameNumber = 0; // counted from 0, as the taps count them
    // Start-up, for the benchmark's report, in milliseconds.
    double shaderTime = 0, firstSceneTime = 0, firstFrameTime = 0;
    bool demo = false;
};

std::filesystem::path DesktopApp::assetsFolder() const {
    return options_.assetsDir ? *options_.assetsDir : std::filesystem::path(WM_DEFAULT_ASSETS);
}

std::filesystem::path DesktopApp::dataFolder(std::string& error) const {
    if (options_.dataDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options_.dataDir, ec);
        if (ec) error = "cannot make the data folder " + options_.dataDir->string() + ": " + ec.message();
        return *options_.dataDir;
    }
    return platform::defaultDataFolder(error);
}

DesktopApp::DesktopApp(LaunchOptions options, DesktopGame game)
    : options_(std::move(options)), game_(std::move(game)) {}

DesktopApp::~DesktopApp() = default;

int DesktopApp::run() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Wildmane");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::cerr << "wildmane: SDL cannot start: " << SDL_GetError() << '\n';
        return kFailed;
    }
    if (int failed = start(); failed != kOk) {
        tearDown();
        return failed;
    }
    platform::runFrameLoop([this] { return nextFrame(*parts_); }, [this] { finish(); });
    return result_;
}

int DesktopApp::start() {
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;
    if (int failed = findDataFolder(p); failed != kOk) return failed;
    if (int failed = openWindow(p); failed != kOk) return failed;
    if (int failed = makeDrawing(p); failed != kOk) return failed;
    if (int failed = makeServices(p); failed != kOk) return failed;
    return startFirstScene(p);
}

void DesktopApp::finish() {
    result_ = saveAndClose(*parts_);
    tearDown();
}

// The window's last events (it loses the focus as it goes) must not reach the parts torn
// down before it.
void DesktopApp::tearDown() {
    SDL_DelEventWatch(keepWhenInBackground, parts_.get());
    parts_.reset();
    SDL_Quit();
}

int DesktopApp::findDataFolder(Parts& p) {
    std::string error;
    p.data = dataFolder(error);
    if (error.empty()) return kOk;
    std::cerr << "wildmane: " << error << '\n';
    return kFailed;
}

int DesktopApp::openWindow(Parts& p) {
    // The fourth value is true for a screenshot run, the fifth only for an ordinary run with
    // neither screenshot nor benchmark.
    Window::Settings settings{options_.windowWidth, options_.windowHeight, options_.fullscreen,
                              options_.screenshot.has_value(), !options_.benchmarkFrames && !options_.screenshot};
    std::string error;
    // Kept apart from error because a missing display gets advice on running without one instead
    // of the plain message.
    bool noDisplay = false;
    p.window = Window::open(settings, error, noDisplay);
    if (p.window) return kOk;
    if (noDisplay)
        std::cerr << "wildmane: no display to open a window on; without one, run it as "
                     "xvfb-run -a -s \"-screen 0 1280x720x24\" wildmane ... (or SDL_VIDEODRIVER=offscreen "
                     "for --screenshot)\n";
    else std::cerr << "wildmane: " << error << '\n';
    return kFailed;
}

// The GPU side and the sound: shaders (from the binaries that an earlier start kept in
// the data folder, where the driver offers them), textures, text, the painters of the
// world, the UI and the demo ads, the screenshot's framebuffer.
int DesktopApp::makeDrawing(Parts& p) {
    std::filesystem::path assets = assetsFolder();
    // Building the program cache or the shaders can throw; caught here, the failure becomes a
    // message and an exit code like those of the other stages.
    try {
        Clock::time_point begin = Clock::now();
        p.programs = ProgramCache::forCurrentDriver(p.data / "shader-cache", p.log);
        p.shaders = std::make_unique<Shaders>(p.programs.get());
        p.shaderTime = secondsSince(begin) * 1000.0;
    } catch (const std::exception& e) {
        std::cerr << "wildmane: " << e.what() << '\n';
        return kFailed;
    }
    IMG_Init(IMG_INIT_PNG);
    p.textures = std::make_unique<TextureCache>(assets / "textures", p.log);
    p.text = std::make_unique<TextRenderer>(assets / "fonts", p.log);
    // Order matters from here: the painter takes the text renderer, and the UI renderer and the
    // ads view both take the painter, so the UI and the ads are drawn through the same one.
    p.painter = std::make_unique<UiPainter>(p.shaders->ui, *p.text);
    p.renderer = std::make_unique<Renderer>(*p.shaders, *p.textures);
    p.ui = std::make_unique<UiRenderer>(*p.painter, *p.textures);
    p.adsView = std::make_unique<DemoAdsView>(*p.painter);
    if (options_.screenshot) {
        p.offscreen = std::make_unique<RenderTarget>();
        // The picture has the size given on the command line, whatever pixel size the window gets.
        if (!p.offscreen->create(options_.windowWidth, options_.windowHeight, 0, true)) {
            std::cerr << "wildmane: cannot make an offscreen framebuffer for the screenshot\n";
            return kFailed;
        }
    }
    p.audio = std::make_unique<AudioPlayer>(assets / "sounds", p.log);
    return kOk;
}

// The saved progress as the game prepares it, the other services, the engine and its input.
int DesktopApp::makeServices(Parts& p) {
    p.store = SqliteStore::open(p.data, std::cerr);
    if (game_.prepareStore) game_.prepareStore(*p.store);
    p.random.seed(options_.seed ? *options_.seed : static_cast<std::uint64_t>(std::time(nullptr)));
    p.demo = options_.ads == AdsMode::Demo;
    p.analytics = std::make_unique<JsonlAnalytics>(p.data, p.log);
    p.analytics->echoTo(platform::analyticsEcho());
    p.links = std::make_unique<SdlLinks>(p.log);
    p.control =
        std::make_unique<DesktopControl>(game_.startQuality ? game_.startQuality(*p.store) : GraphicsQuality{}.level,
                                         game_.startMuted && game_.startMuted(*p.store));
    Services services{
        p.store.get(),     &p.clock,      &p.random, p.demo ? static_cast<AdsService*>(&p.demoAds) : &p.noAds,
        p.analytics.get(), p.links.get(), &p.log,    p.control.get()};
    p.scenes = std::make_unique<SceneLoader>(assetsFolder());
    p.engine = std::make_unique<Engine>(services, *p.scenes, std::move(game_.registry));
    p.input = std::make_unique<Input>(*p.engine, p.window->handle(), p.demo ? &p.demoAds : nullptr);
    p.log.write(p.window->describe());
    // Seen as SDL sends them, not at the next frame: a phone or a page in the background
    // may get no next frame.
    SDL_AddEventWatch(keepWhenInBackground, &p);
    platform::answerQueries([&p](std::string_view path) { return describeObject(p, path); });
    return kOk;
}

int DesktopApp::keepWhenInBackground(void* parts, SDL_Event* event) {
    if (goesToBackground(*event)) keep(*static_cast<Parts*>(parts));
    return 1;
}

// Everything saved so far goes to disk and stays there.
void DesktopApp::keep(Parts& p) {
    p.store->flush();
    p.keptFlushes = p.store->committedFlushes();
    platform::keepDataFolder();
}

int DesktopApp::startFirstScene(Parts& p) {
    std::string first = game_.firstSceneName.value_or(p.scenes->nameOf(game_.firstBuildIndex).value_or(""));
    if (first.empty()) {
        p.log.write("the build list names no scene to start with" +
                    (p.scenes->buildListError().empty() ? "" : ": " + p.scenes->buildListError()));
        return kFailed;
    }
    Clock::time_point begin = Clock::now();
    bool loaded = p.engine->loadSceneNow(first);
    p.firstSceneTime = secondsSince(begin) * 1000.0;
    if (loaded) {
        // While the first scenes play, the files of the rest are read in the background.
        p.scenes->readAhead();
        return kOk;
    }
    // The engine has said why on the log.
    return game_.firstSceneName ? kBadArguments : kFailed;
}

// One frame on real time until the player or the game quits, or one of a fixed number of
// 1/60 s frames for a screenshot or a benchmark, with the scripted taps in their frames.
// False once there is to be no further frame.
bool DesktopApp::nextFrame(Parts& p) {
    if (p.control->quitRequested() && !platform::canQuit()) {
        p.control->playOn();
        keep(p);
        platform::quitRefused();
    }
    int fixedFrames = options_.screenshot ? options_.frames : options_.benchmarkFrames;
    int n = p.frameNumber;
    if (p.input->quitRequested() || p.control->quitRequested() || (fixedFrames && n >= fixedFrames)) return false;
    Clock::time_point begin = Clock::now();
    float seconds =
        fixedFrames ? kFixedStep : std::min(kLongestStep, static_cast<float>(secondsBetween(p.lastFrame, begin)));
    p.lastFrame = begin;
    std::vector<const Tap*> clicked;
    for (const Tap& tap : options_.taps)
        if (tap.frame == n && click(p, tap)) clicked.push_back(&tap);
    if (options_.hold && options_.hold->frame == n) hold(p, *options_.hold);
    for (const KeyHold& key : options_.keys) {
        if (key.frame == n) pressKey(p, key, true);
        if (key.frame + key.frames == n) pressKey(p, key, false);
    }
    for (const ScriptedCall& call : options_.calls)
        if (call.frame == n) callOperation(p, call);
    frame(p, seconds);
    // What a tap did is on the screen now: a scripted player (the crash test) counts on it.
    for (const Tap* tap : clicked) p.log.write("--tap " + nameOf(*tap) + " answered in the frame shown");
    if (n == 0) p.firstFrameTime = secondsSince(p.started) * 1000.0;
    if (options_.benchmarkFrames) p.times.add(secondsBetween(begin, Clock::now()) * 1000.0);
    platform::frameDrawn(n);
    ++p.frameNumber;
    return true;
}

// What the run asked for at its end (the screenshot, the benchmark's figures), then
// everything saved.
int DesktopApp::saveAndClose(Parts& p) {
    int result = kOk;
    if (options_.screenshot) {
        std::string failed = saveFramebufferPng(p.offscreen->framebuffer(), p.offscreen->width(), p.offscreen->height(),
                                                *options_.screenshot);
        if (!failed.empty()) {
            std::cerr << "wildmane: cannot save " << options_.screenshot->string() << ": " << failed << '\n';
            result = kFailed;
        }
    }
    if (options_.benchmarkFrames) report(p);
    keep(p);
    return result;
}

void DesktopApp::report(Parts& p) const {
    char startup[200];
    std::snprintf(startup, sizeof startup,
                  "start-up: first frame after %.0f ms (shaders %.0f ms, %d of %d from stored binaries; first scene "
                  "loaded in %.1f ms)",
                  p.firstFrameTime, p.shaderTime, p.shaders->fromCache(), Shaders::kPrograms, p.firstSceneTime);
    char parts[200];
    std::snprintf(parts, sizeof parts,
                  "frame parts: median step %.2f ms, drawing commands %.2f ms, waiting for the pixels %.2f ms",
                  p.stepTimes.median(), p.commandTimes.median(), p.drawingTimes.median());
    std::cout << "benchmark: scene " << p.engine->scene()->name() << ", " << p.window->pixelWidth() << "x"
              << p.window->pixelHeight() << ", quality " << p.renderer->quality().level << ", " << p.window->describe()
              << "\n"
              << startup << "\n"
              << p.times.summary() << "\n"
              << parts << "\n"
              << "last frame: " << p.renderer->drawnItems() << " shapes, " << p.renderer->triangles()
              << " triangles in " << p.renderer->drawCalls() << " draws\n"
              << "peak memory: " << static_cast<int>(platform::peakMemoryMegabytes()) << " MB\n";
}

// F12, or the game (a photo mode's shot); both asks are taken.
void DesktopApp::savePictureIfAsked(Parts& p, GLuint target, int width, int height) {
    bool keyAsked = p.input->takeScreenshotRequest();
    bool gameAsked = p.control->takeScreenshotRequest();
    if (!keyAsked && !gameAsked) return;
    std::filesystem::path file = newScreenshotFile(p.data, timeStampForFile());
    std::string failed = saveFramebufferPng(target, width, height, file);
    p.log.write(failed.empty() ? "screenshot saved to " + file.string() : "screenshot not saved: " + failed);
}

// A tap as the command line wrote it: N:/PATH or N:X,Y.
std::string DesktopApp::nameOf(const Tap& tap) {
    return std::to_string(tap.frame) + ":" +
           (tap.path.empty() ? formatGeneral(tap.x) + "," + formatGeneral(tap.y) : tap.path);
}

std::optional<Vec2> DesktopApp::aimPoint(Parts& p, std::string_view path, std::string& error) {
    Scene* scene = p.engine->scene();
    GameObject* object = scene ? scene->find(path, &error) : nullptr;
    Camera* camera = scene ? Camera::active(*scene) : nullptr;
    Vec2 point;
    if (!scene) error = "no scene";
    else if (object && object->getComponent<UiRect>()) return canvasBoxOf(*object).center();
    else if (object && !camera) error = "no active camera sees it";
    else if (object && !camera->worldToCanvasPoint(aimPointOf(*object), p.engine->canvasSize(), point))
        error = "it is behind the active camera";
    else if (object) return point;
    return std::nullopt;
}

std::optional<Vec2> DesktopApp::pointOf(Parts& p, const Tap& tap, const char* flag, const char* missed) {
    if (tap.path.empty()) return Vec2{tap.x, tap.y};
    std::string error;
    if (auto point = aimPoint(p, tap.path, error)) return point;
    p.log.write(std::string(flag) + " " + nameOf(tap) + " " + missed + ": " + error);
    return std::nullopt;
}

// {"scene": name, "canvasSize": [w, h] of the UI canvas, "shown": bool, "position": [x, y, z],
// "forward": [x, y, z], "canvas": [x, y] where a player aims at it, "text": a label's or a
// text field's, "camera": {"position", "forward"} of the active camera, "adClose": [x, y] of
// the close button of a full-screen ad over the game}; "error": why, in place of the
// object's, when there is no such object.
std::string DesktopApp::describeObject(Parts& p, std::string_view path) {
    Scene* scene = p.engine->scene();
    if (!scene) return "null";
    Vec2 canvas = p.engine->canvasSize();
    nlohmann::ordered_json out{{"scene", scene->name()}, {"canvasSize", {canvas.x, canvas.y}}};
    std::string error;
    GameObject* object = scene->find(path, &error);
    if (!object) {
        out["error"] = error;
    } else {
        Vec3 at = object->position();
        Vec3 ahead = object->forward();
        out["shown"] = isShown(object);
        out["position"] = {at.x, at.y, at.z};
        out["forward"] = {ahead.x, ahead.y, ahead.z};
        if (auto point = aimPoint(p, path, error)) out["canvas"] = {point->x, point->y};
        if (const auto* label = object->getComponent<Label>()) out["text"] = label->text;
        if (const auto* field = object->getComponent<TextInput>()) out["text"] = field->text;
    }
    if (const Camera* camera = Camera::active(*scene)) {
        Vec3 eye = camera->gameObject().position(), ahead = camera->gameObject().forward();
        out["camera"] = {{"position", {eye.x, eye.y, eye.z}}, {"forward", {ahead.x, ahead.y, ahead.z}}};
    }
    if (p.demo && p.demoAds.fullScreen()) {
        UiRect::Box close = DemoAds::closeButtonBox(canvas);
        out["adClose"] = {close.center().x, close.center().y};
    }
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool DesktopApp::click(Parts& p, const Tap& tap) {
    auto point = pointOf(p, tap, "--tap", "taps nothing");
    if (point) p.input->click(*point);
    return point.has_value();
}

void DesktopApp::hold(Parts& p, const Tap& tap) {
    if (auto point = pointOf(p, tap, "--hold", "holds nothing")) p.input->holdDown(*point);
}

void DesktopApp::callOperation(Parts& p, const ScriptedCall& call) {
    std::string name = std::to_string(call.frame) + ":" + call.path + ":" + call.component + "." + call.operation;
    std::string error;
    Scene* scene = p.engine->scene();
    GameObject* object = scene ? scene->find(call.path, &error) : nullptr;
    if (!scene) error = "no scene";
    const OperationInfo* operation = nullptr;
    Component* target = nullptr;
    if (object) {
        for (const auto& component : object->components())
            if (component->typeName() == call.component) target = component.get();
        if (!target) error = "no " + call.component + " on it";
        else if (!(operation = target->type().operation(call.operation, 0)))
            error = call.component + " has no operation " + call.operation + " without an argument";
    }
    if (!operation) {
        p.log.write("--call " + name + " calls nothing: " + error);
        return;
    }
    Binding{target, operation, {}}.call();
}

void DesktopApp::pressKey(Parts& p, const KeyHold& key, bool down) {
    SDL_Scancode code = SDL_GetScancodeFromName(key.key.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) {
        if (down)
            p.log.write("--key " + std::to_string(key.frame) + ":" + key.key +
                        " presses nothing: SDL names no such key");
        return;
    }
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    p.input->handle(event);
}

// One frame: the window's events and the axes they make, the game (paused behind a
// full-screen ad, as a phone pauses it under the ad's screen), its sound, then the picture.
void DesktopApp::frame(Parts& p, float seconds) {
    Clock::time_point begin = Clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) p.input->handle(event);
    p.input->beginFrame(seconds);
    if (p.demo) p.demoAds.advance(seconds);
    if (!(p.demo && p.demoAds.fullScreen())) p.engine->step(seconds);
    p.audio->sync(p.engine->scene(), p.control->muted());
    p.store->maybeFlush(secondsSince(p.started));
    if (p.store->committedFlushes() != p.keptFlushes) {
        p.keptFlushes = p.store->committedFlushes();
        platform::keepDataFolder();
    }
    p.scenes->continueReadingAhead(); // where files are read ahead in steps (no threads)
    if (options_.benchmarkFrames) p.stepTimes.add(secondsSince(begin) * 1000.0);
    present(p);
}

void DesktopApp::present(Parts& p) {
    Clock::time_point begin = Clock::now();
    GLuint target = p.offscreen ? p.offscreen->framebuffer() : 0;
    int width = p.offscreen ? p.offscreen->width() : p.window->pixelWidth();
    int height = p.offscreen ? p.offscreen->height() : p.window->pixelHeight();
    p.renderer->setQuality(p.control->quality());
    p.renderer->draw(p.engine->scene(), width, height, target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    p.engine->setCanvasSize(p.painter->begin(width, height));
    double now = secondsSince(p.started);
    if (Scene* scene = p.engine->scene()) p.ui->draw(*scene, p.engine->keyboard().focused(), now);
    // A picture the player saves (F12, a photo mode's shot) holds the game, never an ad:
    // it is taken before the ads are drawn over the frame.
    savePictureIfAsked(p, target, width, height);
    if (p.demo) p.adsView->draw(p.demoAds, now);
    p.painter->end();
    p.text->endFrame();
    int sinceFirstKept = p.frameNumber - options_.everyFrom;
    if (options_.every && sinceFirstKept >= 0 && sinceFirstKept % options_.every == 0)
        keepFrame(p, target, width, height);
    if (options_.benchmarkFrames) {
        Clock::time_point given = Clock::now();
        waitForDrawing(target);
        p.commandTimes.add(secondsBetween(begin, given) * 1000.0);
        p.drawingTimes.add(secondsSince(given) * 1000.0);
    }
    if (!p.offscreen) p.window->swap();
}

// A frame kept by --every: beside the screenshot, or in the data folder's frames/.
void DesktopApp::keepFrame(Parts& p, GLuint target, int width, int height) {
    char number[16];
    std::snprintf(number, sizeof number, "-%06d.png", p.frameNumber);
    std::filesystem::path file;
    if (options_.screenshot) {
        file = *options_.screenshot;
        file.replace_filename(options_.screenshot->stem().string() + number);
    } else {
        std::error_code ignored;
        std::filesystem::create_directories(p.data / "frames", ignored);
        file = p.data / "frames" / (std::string("frame") + number);
    }
    std::string failed = saveFramebufferPng(target, width, height, file);
    if (!failed.empty()) p.log.write("frame " + std::to_string(p.frameNumber) + " not saved: " + failed);
}

} // namespace wm
