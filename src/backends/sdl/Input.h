#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace wm {

class Engine;
class Scene;
class Button;
class DemoAds;

// Turns SDL's mouse, touch and keyboard events into the engine's input:
// - presses, drags and releases of the mouse and of each finger go to the pointer
//   router (touches without the mouse events SDL makes up for them); a press on a
//   full-screen or banner ad goes to the ad instead;
// - a drag that starts on the free part of the screen (no widget, no collider), or any
//   drag with the right mouse button, orbits the camera through "Mouse X" and "Mouse Y";
// - arrows and WASD set "Horizontal" and "Vertical";
// - Escape (or the back key) closes a full-screen ad, leaves a text field, or else clicks
//   the topmost usable pause, back, close or resume button;
// - Tab moves a keyboard focus over the usable buttons, Enter or Space clicks it;
// - typed text goes to the focused text input; F12 asks for a screenshot.
class Input {
public:
    Input(Engine& engine, SDL_Window* window, DemoAds* ads) : engine_(engine), window_(window), ads_(ads) {}

    void handle(const SDL_Event& event);
    // Called once a frame before the engine runs it: sets the axes for this frame.
    void beginFrame(float realSeconds);

    [[nodiscard]] bool quitRequested() const { return quit_; }
    // True once after F12.
    [[nodiscard]] bool takeScreenshotRequest();
    // The button that Enter would click, or nullptr.
    [[nodiscard]] const Button* focusedButton() const { return focus_; }
    // A click at a canvas point, as a mouse click there would be (ads take it first).
    void click(Vec2 canvasPoint);

private:
    enum class Key { Left, Right, Up, Down, Count };

    [[nodiscard]] Vec2 windowToCanvas(float x, float y) const;
    [[nodiscard]] int fingerPointer(SDL_FingerID finger, bool create);
    void pointerDown(Vec2 point, int id);
    void pointerMove(Vec2 point, int id);
    void pointerUp(Vec2 point, int id);
    void key(const SDL_KeyboardEvent& event, bool down);
    void escape();
    void moveFocus(int step);
    void activateFocus();
    void typed(const char* text);
    void erase();
    void validate(Scene& scene);
    [[nodiscard]] std::vector<Button*> reachableButtons(Scene& scene) const;
    [[nodiscard]] bool textFieldFocused() const;
    void unfocusTextFields();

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
    Button* focus_ = nullptr;
    const Scene* scene_ = nullptr;
    bool textInputOn_ = false;
};

} // namespace wm
