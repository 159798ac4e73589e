/*
 * Turns SDL events into pointer presses, key presses and axes for the engine. Pointer and UI input
 * is passed on as handle() receives it, while held directions and dragged distance gather in keys_
 * and orbit_ until beginFrame() turns them into that frame's axis values. Mouse, fingers and
 * scripted input share pointerDown, pointerMove and pointerUp and are told apart by pointer id.
 * When an ad takes a press, its id stays in swallowed_ so that the moves and the release of that
 * gesture do not reach the game either.
 */
#include "backends/sdl/Input.h"

#include <algorithm>

#include "backends/sdl/DemoAds.h"
#include "backends/sdl/Platform.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/KeyboardNavigator.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"
#include "platform/world/InputAxes.h"

namespace wm {

namespace {

constexpr int kMousePointer = 0;
constexpr int kHeldPointer = 1000;  // the scripted finger that stays down, clear of real fingers
// At 60 frames a second a step is 8 / 60, about 0.13, so an axis goes from 0 to 1 in an eighth of
// a second.
constexpr float kAxisRate = 8.0f;   // how fast the keyboard axes move toward their key, per second
constexpr float kOrbitScale = 1.5f; // a drag across the whole canvas turns the camera 270 degrees
constexpr float kMaxMouseAxis = 20.0f;

// Moves by at most one step and stops on the target: 0.95 toward 1 with a step of 0.13 gives 1,
// not 1.08.
float approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

} // namespace

// In a window 640 wide with a canvas 1280 wide, x = 320 becomes 640. The size is held to at least
// 1 so that an empty window does not divide by zero.
Vec2 Input::windowToCanvas(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 canvas = engine_.canvasSize();
    return {x * canvas.x / static_cast<float>(std::max(1, w)), y * canvas.y / static_cast<float>(std::max(1, h))};
}

// A finger's pointer id is its slot in fingers_ plus one, which keeps 0 for the mouse. Slots are
// marked free and reused, not erased, because erasing would shift the ids of fingers still down:
// with ids 1 and 2 in use, lifting the first lets a new finger take 1 while the other keeps 2. An
// unknown finger gives -1 unless `create` is set.
int Input::fingerPointer(SDL_FingerID finger, bool create) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it != fingers_.end()) return 1 + static_cast<int>(it - fingers_.begin());
    if (!create) return -1;
    auto empty = std::find(fingers_.begin(), fingers_.end(), SDL_FingerID(-1));
    if (empty != fingers_.end()) {
        *empty = finger;
        return 1 + static_cast<int>(empty - fingers_.begin());
    }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size());
}

void Input::handle(const SDL_Event& e) {
    Vec2 canvas = engine_.canvasSize();
    switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events; the finger events below handle them, so taking
        // both would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) pointerDown(windowToCanvas(e.button.x, e.button.y), kMousePointer);
        if (e.button.button == SDL_BUTTON_RIGHT) {
            rightDrag_ = true;
            orbitLast_ = windowToCanvas(e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 p = windowToCanvas(e.motion.x, e.motion.y);
        // When the left button's drag already orbits, pointerMove adds this movement, and adding
        // it here too would count it twice.
        if (rightDrag_ && orbitPointer_ != kMousePointer) {
            orbit_ += p - orbitLast_;
            orbitLast_ = p;
        }
        if (e.motion.state & SDL_BUTTON_LMASK) pointerMove(p, kMousePointer);
        else engine_.pointer().hover(p);
        break;
    }
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) pointerUp(windowToCanvas(e.button.x, e.button.y), kMousePointer);
        if (e.button.button == SDL_BUTTON_RIGHT) rightDrag_ = false;
        break;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, so they scale by the canvas size
        // directly, without windowToCanvas.
        pointerDown({e.tfinger.x * canvas.x, e.tfinger.y * canvas.y}, fingerPointer(e.tfinger.fingerId, true));
        break;
    case SDL_FINGERMOTION:
        if (int id = fingerPointer(e.tfinger.fingerId, false); id > 0)
            pointerMove({e.tfinger.x * canvas.x, e.tfinger.y * canvas.y}, id);
        break;
    case SDL_FINGERUP:
        if (int id = fingerPointer(e.tfinger.fingerId, false); id > 0) {
            pointerUp({e.tfinger.x * canvas.x, e.tfinger.y * canvas.y}, id);
            // Frees the slot after the release has gone out under this id; the next new finger may
            // then take it.
            fingers_[static_cast<std::size_t>(id - 1)] = SDL_FingerID(-1);
        }
        break;
    case SDL_KEYDOWN: key(e.key, true); break;
    case SDL_KEYUP: key(e.key, false); break;
    case SDL_TEXTINPUT: typed(e.text.text); break;
    case SDL_WINDOWEVENT:
        // Drops the held directions, so the axes ease back to zero while the window is out of
        // focus.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) std::fill(std::begin(keys_), std::end(keys_), false);
        break;
    default: break;
    }
}

void Input::click(Vec2 p) {
    pointerDown(p, 0);
    pointerUp(p, 0);
}

void Input::holdDown(Vec2 p) { pointerDown(p, kHeldPointer); }

// The ad is asked first, and a press it takes starts no orbit and is not routed. Otherwise a press
// that hits nothing begins an orbit, unless another pointer already holds it; the router gets the
// press in both cases.
void Input::pointerDown(Vec2 p, int id) {
    if (ads_ && ads_->press(p, engine_.canvasSize())) {
        swallowed_.push_back(id);
        return;
    }
    Scene* scene = engine_.scene();
    if (scene && orbitPointer_ < 0 && !engine_.pointer().hitTest(*scene, p)) {
        orbitPointer_ = id;
        orbitLast_ = p;
    }
    engine_.pointer().press(p, id);
}

void Input::pointerMove(Vec2 p, int id) {
    if (std::find(swallowed_.begin(), swallowed_.end(), id) != swallowed_.end()) return;
    if (id == orbitPointer_) {
        orbit_ += p - orbitLast_;
        orbitLast_ = p;
    }
    engine_.pointer().move(p, id);
}

void Input::pointerUp(Vec2 p, int id) {
    if (auto it = std::find(swallowed_.begin(), swallowed_.end(), id); it != swallowed_.end()) {
        // Forgetting the id here lets the next press of the same pointer count afresh.
        swallowed_.erase(it);
        return;
    }
    if (id == orbitPointer_) orbitPointer_ = -1;
    engine_.pointer().release(p, id);
}

void Input::key(const SDL_KeyboardEvent& e, bool down) {
    // Movement keys need both press and release; the keys below act on the press alone.
    if (movementKey(e.keysym.scancode, down) || !down) return;
    switch (e.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        // A held key repeats: without this check one long press could close an ad and then go on
        // to the game's UI.
        if (e.repeat) break;
        if (ads_ && ads_->back()) break;
        uiKey(UiKey::Escape);
        break;
    case SDL_SCANCODE_TAB: uiKey((e.keysym.mod & KMOD_SHIFT) ? UiKey::ShiftTab : UiKey::Tab); break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        if (!e.repeat) uiKey(UiKey::Enter);
        break;
    case SDL_SCANCODE_SPACE:
        if (!e.repeat) uiKey(UiKey::Space);
        break;
    case SDL_SCANCODE_BACKSPACE: uiKey(UiKey::Backspace); break;
    case SDL_SCANCODE_F12: screenshot_ = true; break;
    default:
        if (!e.repeat) shortcutKey(e.keysym.scancode);
        break;
    }
}

// Letters and digits (other than the movement keys) may press a button named by them.
void Input::shortcutKey(SDL_Scancode code) {
    bool letter = code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z;
    // SDL numbers the digit keys 1 to 9 and then 0, so this range covers all ten.
    bool digit = code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0;
    if (!letter && !digit) return;
    if (ads_ && ads_->fullScreen()) return;
    engine_.keyboard().pressShortcut(SDL_GetScancodeName(code));
}

// Arrows always steer; WASD steer unless a text field takes them as letters (their
// release still counts, so a key held before typing began does not stick).
bool Input::movementKey(SDL_Scancode code, bool down) {
    auto set = [&](Key k) { keys_[static_cast<int>(k)] = down; };
    // The letter cases return true even when they do not steer, so key() does not go on to treat
    // them as shortcuts.
    bool letters = !down || !engine_.keyboard().typing();
    switch (code) {
    case SDL_SCANCODE_LEFT: set(Key::Left); return true;
    case SDL_SCANCODE_RIGHT: set(Key::Right); return true;
    case SDL_SCANCODE_UP: set(Key::Up); return true;
    case SDL_SCANCODE_DOWN: set(Key::Down); return true;
    case SDL_SCANCODE_A:
        if (letters) set(Key::Left);
        return true;
    case SDL_SCANCODE_D:
        if (letters) set(Key::Right);
        return true;
    case SDL_SCANCODE_W:
        if (letters) set(Key::Up);
        return true;
    case SDL_SCANCODE_S:
        if (letters) set(Key::Down);
        return true;
    default: return false;
    }
}

// A full-screen ad covers the game: keys meant for its UI go nowhere meanwhile.
void Input::uiKey(UiKey key) {
    if (ads_ && ads_->fullScreen()) return;
    engine_.keyboard().press(key);
}

void Input::typed(const char* text) {
    if (ads_ && ads_->fullScreen()) return;
    engine_.keyboard().type(text);
}

bool Input::takeScreenshotRequest() {
    // Reading clears the request, so it is reported to one caller only.
    bool asked = screenshot_;
    screenshot_ = false;
    return asked;
}

void Input::sceneChanged(Scene& scene) {
    scene_ = &scene;
    // A pointer still down from the old scene stops orbiting; it takes a new press to start again.
    orbitPointer_ = -1;
    swallowed_.clear();
}

// SDL sends typed text (and shows a phone's on-screen keyboard) only while asked to; in
// the browser the page brings up the keyboard over the field.
void Input::followTextFocus() {
    const TextInput* field = engine_.keyboard().typingField();
    bool typing = field != nullptr;
    // Runs every frame but goes on only when typing starts or stops.
    if (typing == textInputOn_) return;
    if (typing) SDL_StartTextInput();
    else SDL_StopTextInput();
    textInputOn_ = typing;
    platform::WindowArea area;
    if (field) {
        UiRect::Box box = canvasBoxOf(field->gameObject());
        Vec2 canvas = engine_.canvasSize();
        // The area is given in fractions of the canvas: a box at x = 320 on a canvas 1280 wide
        // starts at 0.25.
        area = {box.x / canvas.x, box.y / canvas.y, box.width / canvas.x, box.height / canvas.y};
    }
    platform::followTextInput(typing, area);
}

void Input::beginFrame(float dt) {
    // Must come before the axes are set, so that an orbit from the old scene is ended first.
    if (Scene* scene = engine_.scene(); scene && scene != scene_) sceneChanged(*scene);
    followTextFocus();
    auto held = [&](Key k) { return keys_[static_cast<int>(k)] ? 1.0f : 0.0f; };
    // A negative time would turn the step around and push the axes away from their targets.
    float step = kAxisRate * std::max(dt, 0.0f);
    // Opposite keys held together cancel out to a target of 0.
    axes_.x = approach(axes_.x, held(Key::Right) - held(Key::Left), step);
    axes_.y = approach(axes_.y, held(Key::Up) - held(Key::Down), step);
    InputAxes& axes = engine_.axes();
    axes.setEngineAxis("Horizontal", axes_.x);
    axes.setEngineAxis("Vertical", axes_.y);
    // Mouse axes are a turning rate: canvas widths dragged per second.
    Vec2 canvas = engine_.canvasSize();
    // A drag of 64 units in 1/60 s on a canvas 1280 wide gives 64 * 1.5 * 60 / 1280 = 4.5. A frame
    // of no time gives 0 instead of a division by zero.
    float perSecond = dt > 0 ? kOrbitScale / (canvas.x * dt) : 0;
    axes.setEngineAxis("Mouse X", std::clamp(orbit_.x * perSecond, -kMaxMouseAxis, kMaxMouseAxis));
    // Canvas y grows downward, so the sign is turned to make an upward drag positive.
    axes.setEngineAxis("Mouse Y", std::clamp(-orbit_.y * perSecond, -kMaxMouseAxis, kMaxMouseAxis));
    // Each dragged distance counts for one frame; left in place, it would keep the camera turning.
    orbit_ = {};
}

} // namespace wm
