#pragma once

#include <string>

#include "platform/core/Value.h"
#include "platform/scenefile/YamlNode.h"

namespace wm {

class Scene;
class GameObject;

// Converts a YAML value to a Value of `type`: a vector is [x, y, z] (two numbers give
// z = 0), a colour [r, g, b] or [r, g, b, a] from 0 to 1, a list a sequence of its element
// type, and every scalar goes through parseValueText. `where` holds the position of
// `node` on entry; on failure the reason is in `error` and the position of the offending
// node in `where`.
[[nodiscard]] bool parseValueNode(const Scene& scene, const FieldType& type, const YamlNode& node,
                                  const GameObject* base, Value& out, std::string& error, YAML::Mark& where);

// True when values of `type` name scene objects (references, bindings), so they can only
// be converted once every object of the scene exists.
[[nodiscard]] bool refersToObjects(const FieldType& type);

} // namespace wm
