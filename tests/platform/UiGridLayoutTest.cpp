#include <gtest/gtest.h>

#include <vector>

#include "EngineHarness.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UiRect.h"

namespace wm::test {
namespace {

// The children of a grid stand in rows of `columns` from the top left, centred on the
// grid; a short last row starts at the left, and a child without a rectangle keeps none.
TEST(UiGridLayout, PlacesTheChildrenInRowsCentredOnTheGrid) {
    EngineHarness h;
    std::vector<UiRect*> cells;
    h.scenes.add("Menu", [&](Scene& s) {
        auto& grid = s.createObject("Grid");
        grid.addComponent<UiRect>();
        auto& layout = grid.addComponent<GridLayout>();
        layout.columns = 3;
        layout.step = {100, 50};
        for (int i = 0; i < 5; ++i) {
            if (i == 2) s.createObject("Spacer", &grid);
            cells.push_back(&s.createObject("Cell", &grid).addComponent<UiRect>());
        }
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Menu"));
    // Six children: the spacer takes the third place of the first row.
    std::vector<Vec2> expected{{-100, -25}, {0, -25}, {-100, 25}, {0, 25}, {100, 25}};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->position, expected[i]) << "cell " << i;
}

} // namespace
} // namespace wm::test
