#include "story/PlayerScript.h"

#include "gameplay/Mission.h"
#include "gameplay/SceneLayout.h"
#include "platform/core/Registry.h"

namespace wm {

namespace {
constexpr float kHandSeconds = 9.0f; // from the whistle to the hint: the horse has come
constexpr float kOkSeconds = 4.0f;   // from the OK to the completion
} // namespace

void PlayerScript::whistlebtnclicked() {
    show(childAt(Horse, layout::CuddleView));
    invoke("Handon", kHandSeconds);
}

void PlayerScript::Handon() { show(HandIMG); }

// The level's goal is reached with the OK: its view changes and it completes a moment later.
void PlayerScript::okbtnclicked() {
    if (!Handler || !Handler->GoalReached()) return;
    hide(childAt(Handler->levelObject(), layout::Map));
    show(childAt(Handler->levelObject(), layout::CareEnd));
    invoke("ok", kOkSeconds);
}

void PlayerScript::ok() {
    if (Handler) Handler->Comp();
}

void PlayerScript::reflect(Reflect<PlayerScript>& r) {
    WM_FIELD(r, Handler);
    WM_FIELD(r, Horse);
    WM_FIELD(r, HandIMG);
    WM_FIELD(r, HandIMG2);
    WM_OPERATION(r, whistlebtnclicked);
    WM_OPERATION(r, Handon);
    WM_OPERATION(r, okbtnclicked);
    WM_OPERATION(r, ok);
}

} // namespace wm
