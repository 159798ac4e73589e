#pragma once

#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace wm {

class Scene;
class GameObject;

// Converts the text of one value, as a scene file or a playtest script writes it, to a
// Value of `type`:
//
//   bool        true, false
//   int         a whole number; for an enum, the name of one of its values
//   float       a number (a whole one too)
//   text        the text as it stands
//   colour      "#rrggbb" or "#rrggbbaa"
//   object      a path ("/A/B", or relative to `base`: "Child", "../Sibling"), or none
//   component   a path to the object carrying a component of the field's class, or none
//
// Vectors, bindings and lists have no one-word form. False, with the reason in `error`, when the
// text does not fit the type or a path resolves to nothing.
[[nodiscard]] bool parseValueText(const Scene& scene, const FieldType& type, std::string_view text,
                                  const GameObject* base, Value& out, std::string& error);

} // namespace wm
