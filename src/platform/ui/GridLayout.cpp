#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiRect.h"

namespace wm {

namespace {
int rowsFor(int count, int columns) { return (count + columns - 1) / columns; }
} // namespace

void GridLayout::awake() {
    std::vector<UiRect*> cells;
    float tallest = 0;
    for (GameObject* child : gameObject().children())
        if (auto* rect = child->getComponent<UiRect>()) {
            cells.push_back(rect);
            tallest = std::max(tallest, rect->size.y);
        }
    int count = static_cast<int>(cells.size());
    int perRow = std::max(columns, 1);
    // Rows that would stand out of the grid's rectangle make the rows longer instead.
    float height = canvasBoxOf(gameObject()).height;
    while (perRow<count&& static_cast<float>(rowsFor(count, perRow) - 1) * step.y + tallest> height) ++perRow;
    int rows = rowsFor(count, perRow);
    int wide = std::min(count, perRow);
    for (int i = 0; i < count; ++i) {
        float column = static_cast<float>(i % perRow) - static_cast<float>(wide - 1) / 2;
        float row = static_cast<float>(i / perRow) - static_cast<float>(rows - 1) / 2;
        cells[static_cast<std::size_t>(i)]->position = {column * step.x, row * step.y};
    }
}

void GridLayout::reflect(Reflect<GridLayout>& r) {
    WM_FIELD(r, columns);
    WM_FIELD(r, step);
}

} // namespace wm
