#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

namespace wm {
template <class C> class Reflect;
}

namespace wm::lab {

// The lab scene's controller: a counter bumped now or by a delayed call by name, an
// operation overloaded with and without an index, a countdown sequence on a label (its
// steps a list field), a
// fill bar, a name field saved to the store, the time scale, a scene change asked
// for in the middle of a frame, and a game-wide count of the lab's starts.
class LabController : public Component {
public:
    WM_COMPONENT(LabController);

    // How often a lab has started in this run of the game, over every scene change.
    static inline int starts = 0;

    int count = 0;
    int picked = -1;
    std::vector<std::string> countdown{"3", "2", "1"}; // the steps before "Go"
    Label* display = nullptr;
    Image* bar = nullptr;
    TextInput* nameField = nullptr;

    // The counter continues from the saved one, and the lab counts one more start.
    void start() override;
    // Asks for the scene LeaveFor named.
    void update() override;

    void Bump();
    void BumpLater(float seconds);
    void Pick();
    void Pick(int index);
    Sequence Countdown();
    void Fill(float amount);
    void SaveName();
    void SetTimeScale(float scale);
    void LeaveFor(std::string scene);

    static void reflect(Reflect<LabController>& r);

private:
    std::string leaveFor_;
};

} // namespace wm::lab
