/*
 * Lets the player type a name and pick a flag, and shows the stored pair on the main menu through
 * Handler. EnterNamesFlags keeps the pick in flagno and sets Count, update then frees the OK
 * button once there is a name too, and OkBtnClicked stores both and redraws the menu.
 */
#include "menus/EnterNameAndFlagScript.h"

#include <string>

#include "menus/MainMenuScript.h"
#include "platform/SceneRefs.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "progress/Keys.h"

namespace wm {

std::string EnterNameAndFlagScript::typedName() const {
    auto* input = InputField ? InputField->getComponent<TextInput>() : nullptr;
    return input ? input->text : std::string{};
}

// A stored flag that is not the position of a main menu flag (saved by something else)
// shows the first one; the store keeps what it holds.
void EnterNameAndFlagScript::start() {
    Store& store = *services().store;
    flagno = store.getInt(keys::Flag, keys::kDefaultFlag);
    if (!Handler) return;
    if (!entryAt(Handler->Flag, flagno)) flagno = 0;
    show(entryAt(Handler->Flag, flagno));
    showText(Handler->NameText, MainMenuScript::shownName(store));
}

void EnterNameAndFlagScript::update() {
    // Checked each frame, so clearing the name locks the button again. The flag loaded by start
    // leaves Count alone and does not pass for a pick.
    if (auto* ok = OKBtn ? OKBtn->getComponent<Button>() : nullptr)
        ok->interactable = Count == 1 && !typedName().empty();
}

void EnterNameAndFlagScript::EnterNamesFlags(int flag) {
    HideFlags();
    flagno = flag;
    show(entryAt(Flags, flagno));
    Count = 1;
}

void EnterNameAndFlagScript::HideFlags() { setAllShown(Flags, false); }

void EnterNameAndFlagScript::OkBtnClicked() {
    Store& store = *services().store;
    std::string name = typedName();
    // Stored before the Handler test, so the profile is kept even when there is no menu to show it
    // on.
    store.setInt(keys::Flag, flagno);
    store.setText(keys::Name, name);
    store.setInt(keys::Tutorial, 1);
    if (!Handler) return;
    Handler->HideFlags();
    show(entryAt(Handler->Flag, flagno));
    showText(Handler->NameText, name);
}

void EnterNameAndFlagScript::reflect(Reflect<EnterNameAndFlagScript>& r) {
    WM_FIELD(r, Flags);
    WM_FIELD(r, InputField);
    WM_FIELD(r, OKBtn);
    WM_FIELD(r, flagno);
    WM_FIELD(r, Count);
    WM_FIELD(r, Handler);
    WM_OPERATION(r, EnterNamesFlags);
    WM_OPERATION(r, HideFlags);
    WM_OPERATION(r, OkBtnClicked);
}

} // namespace wm
