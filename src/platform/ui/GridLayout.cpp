/*
 * Places child rectangles in a centred grid when the object awakes. The largest width and the
 * largest height among the children make one common cell, from which shrinkToFit works out the
 * scale for a given row length. If the configured columns do not fit, longer rows are tried before
 * the cells are shrunk and positioned.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/UiRect.h"

namespace wm {

namespace {
// Rounds up so that a part-filled last row counts: 7 cells in 5 columns give (7 + 4) / 5 = 2.
int rowsFor(int count, int columns) { return (count + columns - 1) / columns; }

// How far a grid of `count` cells of `cell` size, `perRow` to a row, `step` apart, must
// shrink to fit `box` (1: it fits as it is).
float shrinkToFit(int count, int perRow, Vec2 step, Vec2 cell, const UiRect::Box& box) {
    // Steps lie between centres, so half a cell is added at each end: 5 cells of width 150 at step
    // 170 need 4 * 170 + 150 = 830.
    float width = static_cast<float>(std::min(count, perRow) - 1) * step.x + cell.x;
    float height = static_cast<float>(rowsFor(count, perRow) - 1) * step.y + cell.y;
    float scale = 1;
    if (width > box.width) scale = std::min(scale, box.width / width);
    if (height > box.height) scale = std::min(scale, box.height / height);
    return scale;
}

// Every rectangle of the object and below it, sizes and offsets, shrunk by `scale`.
void shrink(GameObject& object, float scale) {
    if (auto* rect = object.getComponent<UiRect>()) {
        rect->size = rect->size * scale;
        rect->position = rect->position * scale;
    }
    for (GameObject* child : object.children()) shrink(*child, scale);
}
} // namespace

void GridLayout::awake() {
    std::vector<UiRect*> cells;
    Vec2 cell;
    for (GameObject* child : gameObject().children())
        if (auto* rect = child->getComponent<UiRect>()) {
            cells.push_back(rect);
            cell = {std::max(cell.x, rect->size.x), std::max(cell.y, rect->size.y)};
        }
    int count = static_cast<int>(cells.size());
    if (count == 0) return;
    UiRect::Box box = canvasBoxOf(gameObject());
    int perRow = std::max(columns, 1);
    float scale = shrinkToFit(count, perRow, step, cell, box);
    // Only a strictly better scale replaces the current one, so a tie keeps the shorter row.
    for (int longer = perRow + 1; longer <= count && scale < 1; ++longer)
        if (float s = shrinkToFit(count, longer, step, cell, box); s > scale) {
            perRow = longer;
            scale = s;
        }
    int rows = rowsFor(count, perRow);
    int wide = std::min(count, perRow);
    for (int i = 0; i < count; ++i) {
        UiRect& rect = *cells[static_cast<std::size_t>(i)];
        // This scales the cell's own position too, but the assignment below replaces it.
        if (scale < 1) shrink(rect.gameObject(), scale);
        // Centres the columns on zero: with 5 in a row, columns 0 to 4 become -2 to 2.
        float column = static_cast<float>(i % perRow) - static_cast<float>(wide - 1) / 2;
        float row = static_cast<float>(i / perRow) - static_cast<float>(rows - 1) / 2;
        rect.position = Vec2{column * step.x, row * step.y} * scale;
    }
}

void GridLayout::reflect(Reflect<GridLayout>& r) {
    WM_FIELD(r, columns);
    WM_FIELD(r, step);
}

} // namespace wm
