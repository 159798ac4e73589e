/*
 * Replaces the objective label's text with the string passed in; when no label is assigned, it
 * logs that and changes nothing.
 */
#include "gameplay/NewObjectiveTxt.h"

#include "platform/core/Registry.h"
#include "platform/ui/Label.h"

namespace wm {

void NewObjectiveTxt::SetNewObjective(std::string newObjectiveText) {
    if (!ObjectiveText) {
        log("objective text not assigned");
        return;
    }
    ObjectiveText->text = std::move(newObjectiveText);
}

void NewObjectiveTxt::reflect(Reflect<NewObjectiveTxt>& r) {
    WM_FIELD(r, ObjectiveText);
    WM_OPERATION(r, SetNewObjective);
}

} // namespace wm
