/*
 * Works out an object's group alpha by walking from the object itself up to the root, multiplying
 * as it goes and stopping early at 0.
 */
#include "platform/ui/UiGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

void UiGroup::reflect(Reflect<UiGroup>& r) {
    WM_FIELD(r, alpha);
    WM_FIELD(r, hiddenWhile);
}

float groupAlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o && alpha > 0; o = o->parent()) {
        const auto* group = o->getComponent<UiGroup>();
        if (!group || !group->enabled()) continue;
        bool givesWay = std::any_of(group->hiddenWhile.begin(), group->hiddenWhile.end(),
                                    [](const GameObject* screen) { return isShown(screen); });
        // Nested groups at 0.5 and 0.5 give 0.25; a group that gives way zeroes everything below
        // it.
        alpha *= givesWay ? 0.0f : std::clamp(group->alpha, 0.0f, 1.0f);
    }
    return alpha;
}

} // namespace wm
