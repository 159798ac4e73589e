/*
 * Switches between the ride and a freely flown camera by hiding one set of objects and showing
 * another. What PHOTO hides is kept in putAway_ for BACK to show again, and flying_ stops the
 * buttons from acting out of turn. A shot spans frames: the button clears the controls and notes
 * the frame number, and update brings them back later.
 */
#include "presentation/PhotoMode.h"

#include "platform/SceneRefs.h"
#include "platform/core/GameClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/world/Camera.h"
#include "presentation/CameraMove.h"

namespace wm {

void PhotoMode::PhotoBtnClicked() {
    // A second press would rebuild putAway_ while its objects are already hidden, leaving BACK
    // nothing to show.
    if (flying_) return;
    if (!PhotoCamera) {
        log("PhotoMode on " + gameObject().path() + ": no PhotoCamera to fly");
        return;
    }
    flying_ = true;
    if (RideCamera) takeOverFrom(*RideCamera);
    putAway_.clear();
    for (GameObject* object : Hidden)
        if (object && object->activeSelf()) {
            putAway_.push_back(object);
            hide(object);
        }
    showObjectOf(PhotoCamera);
    show(Controls);
    hide(Saved);
}

// The photo camera starts from the ride camera's place, as wide and as far as it sees,
// facing its way but level, so that flying forward keeps to the height it starts at.
void PhotoMode::takeOverFrom(const Camera& ride) {
    GameObject& photo = PhotoCamera->gameObject();
    const GameObject& eye = ride.gameObject();
    photo.setPosition(eye.position());
    Vec3 ahead = eye.forward();
    ahead.y = 0;
    // Looking straight down leaves no level direction to follow, so the camera's up vector gives
    // the heading instead.
    PhotoCamera->lookAlong(ahead.length() > 1e-3f ? ahead : eye.rotation().up());
    if (auto* lens = photo.getComponent<Camera>()) {
        lens->fieldOfView = ride.fieldOfView;
        lens->nearClip = ride.nearClip;
        lens->farClip = ride.farClip;
        lens->setLayerCullDistances(ride.layerCullDistances);
    }
}

void PhotoMode::ShotBtnClicked() {
    if (!flying_ || shotFrame_) return;
    hide(Controls);
    hide(Saved);
    services().app->takeScreenshot();
    shotFrame_ = clock().frameCount();
}

void PhotoMode::BackBtnClicked() {
    if (!flying_) return;
    flying_ = false;
    // A shot still pending must not bring the controls back after leaving.
    shotFrame_.reset();
    hide(Controls);
    hide(Saved);
    hideObjectOf(PhotoCamera);
    for (GameObject* object : putAway_) show(object);
    putAway_.clear();
}

void PhotoMode::update() {
    // A shot taken in frame 100 restores the controls in frame 101 at the earliest; within frame
    // 100 they could land in the picture.
    if (shotFrame_ && clock().frameCount() > *shotFrame_) {
        shotFrame_.reset();
        show(Controls);
        show(Saved);
        savedLeft_ = savedSeconds;
    } else if (savedLeft_ > 0) {
        savedLeft_ -= clock().realDeltaTime();
        if (savedLeft_ <= 0) hide(Saved);
    }
}

void PhotoMode::reflect(Reflect<PhotoMode>& r) {
    WM_FIELD(r, RideCamera);
    WM_FIELD(r, PhotoCamera);
    WM_FIELD(r, Hidden);
    WM_FIELD(r, Controls);
    WM_FIELD(r, Saved);
    WM_FIELD(r, savedSeconds);
    WM_OPERATION(r, PhotoBtnClicked);
    WM_OPERATION(r, ShotBtnClicked);
    WM_OPERATION(r, BackBtnClicked);
}

} // namespace wm
