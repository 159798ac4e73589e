#pragma once

#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace wm {

class Scene;
class GameObject;

// Resolves a reference written as a path ("/A/B", or relative to `base`: "Child",
// "../Sibling") to a value of `type`: the object itself for object fields, the component
// of the field's class on that object for component fields. "none" gives an empty
// reference. False, with the reason in `error`, when it resolves to nothing.
[[nodiscard]] bool resolveReference(const Scene& scene, const FieldType& type, std::string_view path,
                                    const GameObject* base, Value& out, std::string& error);

} // namespace wm
