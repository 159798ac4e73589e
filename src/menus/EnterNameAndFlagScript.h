#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class MainMenuScript;

// The profile dialog of the main menu: the player types a rider name and picks a flag;
// confirming stores both and shows them on the main menu.
class EnterNameAndFlagScript : public Component {
public:
    WM_COMPONENT(EnterNameAndFlagScript);

    std::vector<GameObject*> Flags;   // the dialog's flag images, flag n at n; at most one shown
    GameObject* InputField = nullptr; // carries the name's text input
    GameObject* OKBtn = nullptr;      // carries the confirm button
    int flagno = 0;                   // the flag picked last
    int Count = 0;                    // 1 once a flag was picked in this scene
    MainMenuScript* Handler = nullptr;

    // Shows the stored flag and name on the main menu.
    void start() override;
    // Confirming needs a picked flag and a name.
    void update() override;

    void EnterNamesFlags(int flag);
    void HideFlags();
    void OkBtnClicked();

    static void reflect(Reflect<EnterNameAndFlagScript>& r);

private:
    [[nodiscard]] std::string typedName() const;
};

} // namespace wm
