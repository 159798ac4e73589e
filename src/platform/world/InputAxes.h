#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace wm {

class GameObject;
class Scene;

// A value that an on-screen control publishes under an axis name.
struct VirtualAxis {
    std::string name;
    float value = 0;
};

// The registry of named input axes. The engine's own axes ("Horizontal", "Vertical" from
// the keyboard, "Mouse X", "Mouse Y" from pointer motion) are set by the backend or the
// runner; on-screen controls register virtual axes. A read takes the engine axis when its
// magnitude is above 0.000001, else the first registered virtual axis of that name above
// 0.000001, else 0. The engine keeps one for all its scenes; each scene uses it as one of
// its systems.
class InputAxes final : public SceneSystem {
public:
    static constexpr float kDeadZone = 0.000001f;

    // The input axes a scene reads.
    [[nodiscard]] static InputAxes& of(const Scene& scene);

    void setEngineAxis(std::string_view name, float value);
    [[nodiscard]] float engineAxis(std::string_view name) const;

    // Registers an axis (a holder owned by the caller, which must unregister it before it
    // goes); registering one already registered changes nothing. Reads go in registration order.
    void registerAxis(VirtualAxis& axis);
    void unregisterAxis(VirtualAxis& axis);
    [[nodiscard]] bool isRegistered(const VirtualAxis& axis) const;

    [[nodiscard]] float read(std::string_view name) const;

    // The on-screen controls that are shown but lie under another element (a dialog), so
    // that a finger cannot reach them; the UI notes them at the input step of every frame.
    void setCoveredControls(std::vector<const GameObject*> controls) { covered_ = std::move(controls); }
    [[nodiscard]] bool covered(const GameObject& control) const;

private:
    std::map<std::string, float, std::less<>> engine_;
    std::vector<VirtualAxis*> virtual_;
    std::vector<const GameObject*> covered_;
};

} // namespace wm
