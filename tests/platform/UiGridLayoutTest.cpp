#include <gtest/gtest.h>

#include <vector>

#include "EngineHarness.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UiRect.h"

namespace wm::test {
namespace {

// The children of a grid stand in rows of `columns` from the top left, centred on the
// grid; a short last row starts at the left, and a child without a rectangle is skipped.
TEST(UiGridLayout, PlacesTheChildrenInRowsCentredOnTheGrid) {
    EngineHarness h;
    std::vector<UiRect*> cells;
    h.scenes.add("Menu", [&](Scene& s) {
        auto& grid = s.createObject("Grid");
        grid.addComponent<UiRect>().size = {400, 200};
        auto& layout = grid.addComponent<GridLayout>();
        layout.columns = 3;
        layout.step = {100, 50};
        for (int i = 0; i < 5; ++i) {
            if (i == 2) s.createObject("Spacer", &grid);
            cells.push_back(&s.createObject("Cell", &grid).addComponent<UiRect>());
        }
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Menu"));
    std::vector<Vec2> expected{{-100, -25}, {0, -25}, {100, -25}, {-100, 25}, {0, 25}};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->position, expected[i]) << "cell " << i;
}

// Rows that would stand out of the grid's height make the rows longer: seven cells 40
// high, three to a row, would need three rows 50 apart (140 high) in a grid 100 high.
TEST(UiGridLayout, MoreGoToARowWhenTheRowsWouldNotFitTheGrid) {
    EngineHarness h;
    std::vector<UiRect*> cells;
    h.scenes.add("Menu", [&](Scene& s) {
        auto& grid = s.createObject("Grid");
        grid.addComponent<UiRect>().size = {600, 100};
        auto& layout = grid.addComponent<GridLayout>();
        layout.columns = 3;
        layout.step = {100, 50};
        for (int i = 0; i < 7; ++i) {
            auto& cell = s.createObject("Cell", &grid).addComponent<UiRect>();
            cell.size = {80, 40};
            cells.push_back(&cell);
        }
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Menu"));
    EXPECT_EQ(cells[0]->position, (Vec2{-150, -25})) << "four to a row, two rows";
    EXPECT_EQ(cells[3]->position, (Vec2{150, -25}));
    EXPECT_EQ(cells[4]->position, (Vec2{-150, 25}));
    EXPECT_EQ(cells[6]->position, (Vec2{50, 25}));
}

// A grid that fits its rectangle at no number to a row shrinks, with its cells and what
// they hold: four cells 100 square, 100 apart, in a grid 100 square fit at half their size,
// two to a row (one or four to a row would need a quarter, three a third).
TEST(UiGridLayout, ShrinksEvenlyWhereNoRowLengthFits) {
    EngineHarness h;
    std::vector<UiRect*> cells;
    UiRect* inner = nullptr;
    h.scenes.add("Menu", [&](Scene& s) {
        auto& grid = s.createObject("Grid");
        grid.addComponent<UiRect>().size = {100, 100};
        auto& layout = grid.addComponent<GridLayout>();
        layout.columns = 1;
        layout.step = {100, 100};
        for (int i = 0; i < 4; ++i) {
            auto& cell = s.createObject("Cell", &grid);
            cells.push_back(&cell.addComponent<UiRect>());
            if (i == 0) {
                inner = &s.createObject("Lock", &cell).addComponent<UiRect>();
                inner->anchor = Anchor::BottomRight;
                inner->position = {-10, -6};
                inner->size = {40, 20};
            }
        }
    });
    ASSERT_TRUE(h.engine.loadSceneNow("Menu"));
    std::vector<Vec2> expected{{-25, -25}, {25, -25}, {-25, 25}, {25, 25}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->position, expected[i]) << "cell " << i;
        EXPECT_EQ(cells[i]->size, (Vec2{50, 50})) << "cell " << i;
    }
    EXPECT_EQ(inner->position, (Vec2{-5, -3}));
    EXPECT_EQ(inner->size, (Vec2{20, 10}));
}

} // namespace
} // namespace wm::test
