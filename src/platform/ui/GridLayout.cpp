#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiRect.h"

namespace wm {

void GridLayout::awake() {
    const auto& children = gameObject().children();
    int perRow = std::max(columns, 1);
    int count = static_cast<int>(children.size());
    int rows = (count + perRow - 1) / perRow;
    int wide = std::min(count, perRow);
    for (int i = 0; i < count; ++i) {
        auto* rect = children[static_cast<std::size_t>(i)]->getComponent<UiRect>();
        if (!rect) continue;
        float column = static_cast<float>(i % perRow) - static_cast<float>(wide - 1) / 2;
        float row = static_cast<float>(i / perRow) - static_cast<float>(rows - 1) / 2;
        rect->position = {column * step.x, row * step.y};
    }
}

void GridLayout::reflect(Reflect<GridLayout>& r) {
    WM_FIELD(r, columns);
    WM_FIELD(r, step);
}

} // namespace wm
