#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wm {

template <class C> class Reflect;

class Label;

// Writes a new objective into the objective label, from a control bound in the scene.
class NewObjectiveTxt : public Component {
public:
    WM_COMPONENT(NewObjectiveTxt);

    Label* ObjectiveText = nullptr; // may be left empty

    void SetNewObjective(std::string newObjectiveText);

    static void reflect(Reflect<NewObjectiveTxt>& r);
};

} // namespace wm
