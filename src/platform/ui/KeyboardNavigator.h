#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wm {

class Button;
class PointerRouter;
class SceneHost;
class Scene;
class TextInput;

// The keys the UI answers to, whatever device sends them (a keyboard, a phone's back key).
enum class UiKey { Tab, ShiftTab, Enter, Space, Escape, Backspace };

// Keyboard use of the UI of the scene that is loaded:
// - Tab and Shift-Tab move a focus highlight over the usable shown buttons that a click
//   at their centre would reach (a dialog's buttons, not those it covers), topmost first,
//   wrapping round at either end;
// - Enter and Space press the focused button (the first Enter or Space with nothing
//   focused focuses the topmost one);
// - with nothing focused and no text field typing, the focus goes to the topmost reachable
//   button marked as its dialog's main action (`Button::main`) at each input step, so a
//   dialog opens with its main button highlighted and the first Enter presses it;
// - Escape leaves a text field that has the focus, otherwise presses the topmost
//   reachable button marked as the back action (`Button::back`);
// - while a text field has the focus, typed text goes into it, Backspace erases its last
//   character, Enter leaves it (for its `submit` button where it names one, so that a
//   second Enter confirms a dialog) and Space is only text;
// - otherwise a letter or digit key presses the topmost reachable button whose `shortcut`
//   names it (a photo mode's P).
// Keys and text queue up and are handled at the input step of the frame, after the
// pointer. The focus is forgotten when its button is hidden, made unusable, covered or
// destroyed, and when the scene ends.
class KeyboardNavigator {
public:
    // Keys reach the host's scene; a button covered by a UI element under its centre
    // (as `pointer` sees it) cannot take the focus.
    KeyboardNavigator(const SceneHost& host, const PointerRouter& pointer) : host_(host), pointer_(pointer) {}

    void press(UiKey key);
    // Text the player typed, in UTF-8.
    void type(std::string_view text);
    // A key that may be a button's shortcut, by name ("P").
    void pressShortcut(std::string_view key);

    // Handles the queued keys and text (input step of the frame).
    void dispatch(Scene& scene);
    // Forgets the focus and the queue (on scene change).
    void reset();

    // The button that Enter would press now, or nullptr.
    [[nodiscard]] const Button* focused() const;
    // True while a shown text field has the focus: keys are then typing.
    [[nodiscard]] bool typing() const;
    // The shown text field that has the focus, or nullptr.
    [[nodiscard]] TextInput* typingField() const;

private:
    struct Input {
        enum class Kind { Key, Text, Shortcut } kind;
        UiKey key;
        std::string text; // typed, or the shortcut's key
    };
    void handle(Scene& scene, const Input& input);
    void moveFocus(Scene& scene, int step);
    void pressFocused(Scene& scene);
    void back(Scene& scene);
    void pressShortcut(Scene& scene, std::string_view key);
    [[nodiscard]] std::vector<Button*> reachableButtons(Scene& scene) const;
    // True when a click at the button's centre would reach it.
    [[nodiscard]] bool reaches(Scene& scene, const Button& button) const;
    void forgetLostFocus(Scene& scene);
    void focusMainButton(Scene& scene);

    const SceneHost& host_;
    const PointerRouter& pointer_;
    std::vector<Input> queue_;
    Button* focus_ = nullptr;
};

} // namespace wm
