#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class FreeLookCamera;
class FreeRideMode;
class Image;
class Label;

// The free ride's guide to the places worth riding to in its thirty seconds: while the ride
// runs, an arrow at the top of the screen turns toward a place as the camera sees it, with
// the place's name and its distance in metres, and a beacon stands over it. A place counts
// as seen once the character the camera follows comes within `reach` of it; the guide then
// turns to the nearest place not yet seen, and the counter says how many are seen.
class FreeRideGuide : public Component {
public:
    WM_COMPONENT(FreeRideGuide);

    FreeRideMode* Ride = nullptr;
    FreeLookCamera* FreeLook = nullptr;  // the view, and the character it follows
    std::vector<GameObject*> Places;     // where each place is
    std::vector<std::string> PlaceNames; // what the guide calls it, place by place
    float reach = 12;                    // metres on the ground
    GameObject* Way = nullptr;           // the arrow's panel, shown while a place is ahead
    Image* Arrow = nullptr;              // points up at rotation 0
    Label* Name = nullptr;
    Label* Distance = nullptr;
    Label* Seen = nullptr; // "Places 1/4"
    GameObject* Beacon = nullptr;
    GameObject* target = nullptr; // the place the arrow points at now

    // Follows the ride from where the cameras have just moved (the free-look rig stands
    // earlier in the scene): notes a place reached, picks the next, points at it.
    void lateUpdate() override;

    static void reflect(Reflect<FreeRideGuide>& r);

private:
    [[nodiscard]] bool riding() const;
    [[nodiscard]] const GameObject* character() const;
    [[nodiscard]] bool isSeen(const GameObject* place) const;
    void noteReached(const GameObject& from);
    [[nodiscard]] GameObject* nearestUnseen(const GameObject& from) const;
    void pointAt(const GameObject& from);
    [[nodiscard]] std::string nameOf(const GameObject* place) const;

    std::vector<const GameObject*> seen_;
};

} // namespace wm
