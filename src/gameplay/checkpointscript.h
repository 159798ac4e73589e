#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Mission;

// A chain of checkpoints shown one at a time, in course order; the finish comes with the
// sixth checkpoint. The story levels advance it when the character touches a "CheckPoint".
class checkpointscript : public Component {
public:
    WM_COMPONENT(checkpointscript);

    std::vector<GameObject*> checkPoints;
    int currentCheckpointIndex = 0;
    Mission* Handler = nullptr;
    GameObject* finishpoint = nullptr;

    // Shows the first checkpoint at once, so it is there for the very first trigger
    // contacts.
    void awake() override;

    // Hides the checkpoint passed and shows the next one.
    void ActivateNextcheckPoint();
    // Shows checkpoint `index` when the chain has one.
    void ActivateNextcheckPoint(int index);

    static void reflect(Reflect<checkpointscript>& r);
};

} // namespace wm
