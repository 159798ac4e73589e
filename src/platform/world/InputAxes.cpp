/*
 * Keeps axis values by name and answers reads from two sources, engine values first and then the
 * registered on-screen axes. Virtual axes are held by pointer, so a read sees the holder's current
 * value without another call.
 */
#include "platform/world/InputAxes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace wm {

InputAxes& InputAxes::of(const Scene& scene) { return scene.system<InputAxes>(); }

void InputAxes::setEngineAxis(std::string_view name, float value) {
    // The map compares without building a string, so one is made only for a new name.
    auto it = engine_.find(name);
    if (it == engine_.end()) engine_.emplace(std::string(name), value);
    else it->second = value;
}

float InputAxes::engineAxis(std::string_view name) const {
    auto it = engine_.find(name);
    return it == engine_.end() ? 0.0f : it->second;
}

void InputAxes::registerAxis(VirtualAxis& axis) {
    if (!isRegistered(axis)) virtual_.push_back(&axis);
}

void InputAxes::unregisterAxis(VirtualAxis& axis) { std::erase(virtual_, &axis); }

bool InputAxes::isRegistered(const VirtualAxis& axis) const {
    // Compares addresses, not names, so several controls can publish the same axis name.
    return std::find(virtual_.begin(), virtual_.end(), &axis) != virtual_.end();
}

float InputAxes::read(std::string_view name) const {
    float engine = engineAxis(name);
    if (std::abs(engine) > kDeadZone) return engine;
    // An axis at rest is passed over, so a later one of the same name can still answer.
    for (const VirtualAxis* axis : virtual_)
        if (axis->name == name && std::abs(axis->value) > kDeadZone) return axis->value;
    return 0.0f;
}

bool InputAxes::covered(const GameObject& control) const {
    return std::find(covered_.begin(), covered_.end(), &control) != covered_.end();
}

} // namespace wm
