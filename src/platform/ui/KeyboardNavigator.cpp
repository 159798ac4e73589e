/*
 * Turns queued keys, text and shortcuts into focus moves, button clicks and text edits. press,
 * type and pressShortcut only fill the queue; dispatch empties it, and handle routes each input by
 * its kind and by whether a text field has the focus. Before the first input and after each one,
 * dispatch drops a focus that has been lost and offers an empty one to a main button. Reach is
 * decided by the PointerRouter's hit test, so keyboard and pointer agree on which buttons are
 * covered.
 */
#include "platform/ui/KeyboardNavigator.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"

namespace wm {

namespace {
// The object counts as within itself, and a null object, as when a hit test finds nothing, gives
// false.
bool within(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

bool usable(const Button& button) { return button.isActiveAndEnabled() && button.interactable; }
} // namespace

void KeyboardNavigator::press(UiKey key) { queue_.push_back({Input::Kind::Key, key, {}}); }

void KeyboardNavigator::type(std::string_view text) {
    // Tab only fills the key member here, as handle returns on the Text kind before it looks at
    // the key.
    queue_.push_back({Input::Kind::Text, UiKey::Tab, std::string(text)});
}

void KeyboardNavigator::pressShortcut(std::string_view key) {
    queue_.push_back({Input::Kind::Shortcut, UiKey::Tab, std::string(key)});
}

void KeyboardNavigator::reset() {
    queue_.clear();
    focus_ = nullptr;
}

void KeyboardNavigator::dispatch(Scene& scene) {
    // The queue is taken out first, so input queued by a click waits for the next dispatch and
    // cannot disturb the loop below.
    auto inputs = std::move(queue_);
    queue_.clear();
    forgetLostFocus(scene);
    focusMainButton(scene);
    for (const auto& input : inputs) {
        handle(scene, input);
        // A pressed button may have hidden itself or opened a dialog over it.
        forgetLostFocus(scene);
        focusMainButton(scene);
    }
}

void KeyboardNavigator::handle(Scene& scene, const Input& input) {
    TextInput* field = typingField();
    if (input.kind == Input::Kind::Text) {
        if (field) field->type(input.text);
        return;
    }
    if (input.kind == Input::Kind::Shortcut) {
        if (!field) pressShortcut(scene, input.text);
        return;
    }
    switch (input.key) {
    case UiKey::Tab: moveFocus(scene, 1); break;
    case UiKey::ShiftTab: moveFocus(scene, -1); break;
    case UiKey::Enter:
        if (!field) {
            pressFocused(scene);
            break;
        }
        // The field has to give up the focus first, or the next Enter would come back here instead
        // of reaching pressFocused and the submit button.
        field->setFocused(false);
        if (field->submit && usable(*field->submit)) focus_ = field->submit;
        break;
    case UiKey::Space:
        if (!field) pressFocused(scene);
        break;
    case UiKey::Escape:
        if (field) field->setFocused(false);
        else back(scene);
        break;
    case UiKey::Backspace:
        if (field) field->erase();
        break;
    }
}

std::vector<Button*> KeyboardNavigator::reachableButtons(Scene& scene) const {
    std::vector<Button*> out;
    auto live = scene.active<Button>();
    std::vector<Button*> buttons(live.begin(), live.end());
    // Topmost first: later in scene order is drawn on top.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (usable(*button) && reaches(scene, *button)) out.push_back(button);
    }
    return out;
}

bool KeyboardNavigator::reaches(Scene& scene, const Button& button) const {
    // A hit on a child of the button, such as an Image inside it, still counts as reaching the
    // button.
    GameObject* hit = pointer_.uiHit(scene, canvasBoxOf(button.gameObject()).center());
    return within(hit, button.gameObject());
}

void KeyboardNavigator::moveFocus(Scene& scene, int step) {
    auto buttons = reachableButtons(scene);
    if (buttons.empty()) {
        focus_ = nullptr;
        return;
    }
    auto count = static_cast<long>(buttons.size());
    auto at = std::find(buttons.begin(), buttons.end(), focus_);
    // When the focus is not in the list, Tab starts at the first button and Shift-Tab at the last.
    // Adding count keeps the remainder from going negative: one step back from 0 among 4 is (0 - 1
    // + 4) % 4 = 3.
    long index = at == buttons.end() ? (step > 0 ? 0 : count - 1) : ((at - buttons.begin()) + step + count) % count;
    focus_ = buttons[static_cast<std::size_t>(index)];
}

void KeyboardNavigator::pressFocused(Scene& scene) {
    if (!focus_) {
        moveFocus(scene, 1);
        return;
    }
    focus_->click();
}

void KeyboardNavigator::back(Scene& scene) {
    for (Button* button : reachableButtons(scene))
        if (button->back) {
            button->click();
            return;
        }
}

void KeyboardNavigator::pressShortcut(Scene& scene, std::string_view key) {
    auto named = [key](const std::string& shortcut) {
        // Without the empty check, an empty key would match each button that has no shortcut.
        return !key.empty() && std::equal(shortcut.begin(), shortcut.end(), key.begin(), key.end(), [](char a, char b) {
            // tolower is undefined for negative values other than EOF, which a plain char can hold
            // for non-ASCII bytes, hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (Button* button : reachableButtons(scene))
        if (named(button->shortcut)) {
            button->click();
            return;
        }
}

// Only the focused button is hit-tested: it is looked up among the live ones first, as it
// may have been destroyed.
void KeyboardNavigator::forgetLostFocus(Scene& scene) {
    if (!focus_) return;
    auto live = scene.active<Button>();
    bool alive = std::find(live.begin(), live.end(), focus_) != live.end();
    if (!alive || !usable(*focus_) || !reaches(scene, *focus_)) focus_ = nullptr;
}

// Most frames show no main button: the reach of every button is tested only when one is up.
void KeyboardNavigator::focusMainButton(Scene& scene) {
    // A focus already set is left alone, so a player who has tabbed away from the main button is
    // not pulled back to it.
    if (focus_ || typingField()) return;
    auto live = scene.active<Button>();
    if (std::none_of(live.begin(), live.end(), [](const Button* b) { return b->main && usable(*b); })) return;
    for (Button* button : reachableButtons(scene))
        if (button->main) {
            focus_ = button;
            return;
        }
}

const Button* KeyboardNavigator::focused() const {
    // The frame may have hidden or destroyed it since the input step.
    return focus_ && usable(*focus_) ? focus_ : nullptr;
}

TextInput* KeyboardNavigator::typingField() const {
    Scene* scene = host_.scene();
    if (!scene) return nullptr;
    for (TextInput* field : scene->active<TextInput>())
        if (field->focused()) return field;
    return nullptr;
}

bool KeyboardNavigator::typing() const { return typingField() != nullptr; }

} // namespace wm
