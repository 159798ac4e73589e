#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Camera;
class CameraMove;

// A photo mode: the ride holds still while the player flies a free camera about and takes
// pictures into the data folder. PHOTO hides `Hidden` (the ride's screen, its riding
// camera, and its controller, which holds the ride's clock meanwhile), puts `PhotoCamera`
// where `RideCamera` is, facing its way (level) and seeing as far, and shows `Controls`,
// the photo mode's own. SHOT saves the next picture without those controls and shows
// `Saved` for `savedSeconds` of real time; BACK shows again what PHOTO hid, so the ride
// goes on as it was.
class PhotoMode : public Component {
public:
    WM_COMPONENT(PhotoMode);

    Camera* RideCamera = nullptr;
    CameraMove* PhotoCamera = nullptr; // on an object that starts hidden, with a Camera that outranks the others
    std::vector<GameObject*> Hidden;
    GameObject* Controls = nullptr;
    GameObject* Saved = nullptr;
    float savedSeconds = 1.5f;

    void PhotoBtnClicked();
    void ShotBtnClicked();
    void BackBtnClicked();

    [[nodiscard]] bool flying() const { return flying_; }

    // The frame after a shot brings the controls back with the notice, which goes once its
    // time is up.
    void update() override;

    static void reflect(Reflect<PhotoMode>& r);

private:
    void takeOverFrom(const Camera& ride);

    bool flying_ = false;
    std::vector<GameObject*> putAway_; // those of `Hidden` that were shown, to show again
    std::optional<long> shotFrame_;    // the frame whose picture is saved
    float savedLeft_ = 0;              // real seconds the notice stays
};

} // namespace wm
