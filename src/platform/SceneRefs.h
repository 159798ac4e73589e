#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/world/AudioSource.h"

namespace wm {

// Null-safe helpers for the scene references of the game's components: a broken scene
// may leave any of them empty, and an empty reference is simply skipped.

// --- Children by position -----------------------------------------------------------

// A child that a rule reaches by its position, with the name the scene files give the
// child there: the name is what a scene's layout test checks, the rule only counts.
struct ChildSlot {
    std::size_t index;
    std::string_view name;
};

// The child in that slot, or nullptr.
[[nodiscard]] inline GameObject* childAt(const GameObject* object, ChildSlot slot) {
    return childOf(object, slot.index);
}

// --- Lists ---------------------------------------------------------------------------

// Entry `index` of a list of references, or nullptr when the list has no such entry.
template <class T> [[nodiscard]] T* entryAt(const std::vector<T*>& list, long index) {
    if (index < 0 || index >= static_cast<long>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// Entry `index` of a list of values, or nullptr when the list has no such entry.
template <class T> [[nodiscard]] const T* valueAt(const std::vector<T>& list, long index) {
    if (index < 0 || index >= static_cast<long>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Puts `value` at entry `index`, growing the list with empty entries to hold it.
template <class T> void setEntry(std::vector<T>& list, std::size_t index, T value) {
    if (list.size() <= index) list.resize(index + 1);
    list[index] = std::move(value);
}

// A position taken from saved data, brought into a list of `size` entries: below the
// list gives the first entry, beyond it the last (0 for an empty list, which has none).
[[nodiscard]] inline long clampedIndex(long position, std::size_t size) {
    if (size == 0) return 0;
    return std::clamp(position, 0L, static_cast<long>(size) - 1);
}

// Shows or hides every object of a list.
inline void setAllShown(const std::vector<GameObject*>& objects, bool shown) {
    for (GameObject* object : objects) setShown(object, shown);
}

// --- Widgets and sounds ----------------------------------------------------------------

inline void showText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}
inline void setFill(Image* image, float amount) {
    if (image) image->setFillAmount(amount);
}
inline void playSound(AudioSource* sound) {
    if (sound) sound->play();
}
inline void stopSound(AudioSource* sound) {
    if (sound) sound->stop();
}
inline void setComponentEnabled(Component* component, bool enabled) {
    if (component) component->setEnabled(enabled);
}
// Shows or hides the object a widget or sound is on.
inline void showObjectOf(const Component* c) { show(objectOf(c)); }
inline void hideObjectOf(const Component* c) { hide(objectOf(c)); }

} // namespace wm
