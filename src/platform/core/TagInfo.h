#pragma once

#include <string_view>

namespace wm {

// A tag that objects may carry, with what an object so tagged means to the components
// that react to it. Each tag is declared once, beside those components, and registered
// with the component registry; the scene loader refuses an object with any other tag.
struct TagInfo {
    std::string_view name;
    std::string_view meaning;
};

// True when the object's tag (GameObject::tag) is `tag`.
[[nodiscard]] inline bool tagged(std::string_view objectTag, const TagInfo& tag) { return objectTag == tag.name; }

} // namespace wm
