#include "gameplay/NewObjectiveTxt.h"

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
    r.field("ObjectiveText", &NewObjectiveTxt::ObjectiveText);
    r.operation("SetNewObjective", &NewObjectiveTxt::SetNewObjective);
}

} // namespace wm
