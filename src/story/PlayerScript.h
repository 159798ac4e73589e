#pragma once

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// The care levels' whistle, pointing-hand hints and closing OK: the whistle calls the
// horse and points at it a while later; the OK closes the level's view and completes it.
class PlayerScript : public Component {
public:
    WM_COMPONENT(PlayerScript);

    Mission* Handler = nullptr;
    GameObject* Horse = nullptr;    // what the whistle calls: its child 0 comes
    GameObject* HandIMG = nullptr;  // the cuddling hint
    GameObject* HandIMG2 = nullptr; // the bathing hint

    void whistlebtnclicked();
    void Handon();
    void okbtnclicked();
    void ok();

    static void reflect(Reflect<PlayerScript>& r);
};

} // namespace wm
