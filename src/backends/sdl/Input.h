#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace wm {

class Engine;
class Scene;
class DemoAds;
enum class UiKey;

// Turns SDL's mouse, touch and keyboard events into the engine's input:
// - presses, drags and releases of the mouse and of each finger go to the pointer
//   router (touches without the mouse events SDL makes up for them); a press on a
//   full-screen or banner ad goes to the ad instead;
// - a drag that starts on the free part of the screen (no widget, no collider), or any
//   drag with the right mouse button, orbits the camera through "Mouse X" and "Mouse Y";
// - arrows and WASD set "Horizontal" and "Vertical" (WASD not while typing in a field);
// - Escape (or the back key) closes a full-screen ad; it, Tab, Shift-Tab, Enter, Space,
//   Backspace, typed text and the other letters and digits (buttons' shortcuts) otherwise
//   go to the engine's keyboard navigation, unless a full-screen ad covers the game;
// - F12 asks for a screenshot.
class Input {
public:
    Input(Engine& engine, SDL_Window* window, DemoAds* ads) : engine_(engine), window_(window), ads_(ads) {}

    void handle(const SDL_Event& event);
    // Called once a frame before the engine runs it: sets the axes for this frame.
    void beginFrame(float realSeconds);

    [[nodiscard]] bool quitRequested() const { return quit_; }
    // True once after F12.
    [[nodiscard]] bool takeScreenshotRequest();
    // A click at a canvas point, as a mouse click there would be (ads take it first).
    void click(Vec2 canvasPoint);
    // A finger put down at a canvas point and kept there, beside the mouse (ads take it first).
    void holdDown(Vec2 canvasPoint);

private:
    enum class Key { Left, Right, Up, Down, Count };

    [[nodiscard]] Vec2 windowToCanvas(float x, float y) const;
    [[nodiscard]] int fingerPointer(SDL_FingerID finger, bool create);
    void pointerDown(Vec2 point, int id);
    void pointerMove(Vec2 point, int id);
    void pointerUp(Vec2 point, int id);
    void key(const SDL_KeyboardEvent& event, bool down);
    [[nodiscard]] bool movementKey(SDL_Scancode code, bool down);
    void uiKey(UiKey key);
    void shortcutKey(SDL_Scancode code);
    void typed(const char* text);
    void sceneChanged(Scene& scene);
    void followTextFocus();

    Engine& engine_;
    SDL_Window* window_;
    DemoAds* ads_;
    bool quit_ = false;
    bool screenshot_ = false;
    bool keys_[static_cast<int>(Key::Count)] = {};
    Vec2 axes_;             // smoothed Horizontal, Vertical
    int orbitPointer_ = -1; // the pointer that orbits the camera, or -1
    Vec2 orbitLast_;
    Vec2 orbit_; // canvas units dragged this frame
    bool rightDrag_ = false;
    std::vector<int> swallowed_;        // pointers whose press an ad took
    std::vector<SDL_FingerID> fingers_; // finger of pointer id 1 + index
    const Scene* scene_ = nullptr;
    bool textInputOn_ = false;
};

} // namespace wm
