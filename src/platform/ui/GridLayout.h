#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// Lays the children of its object out in rows, as buttons of a level list stand: left to
// right, `columns` to a row, rows from the top, the centres `step` apart (canvas units)
// and the whole grid centred on its object's rectangle. Where the grid would stand out of
// that rectangle, it takes the number to a row at which it needs to shrink least, and
// shrinks its steps and its children evenly (every rectangle in them, sizes and offsets)
// until it fits, so one more level never pushes the grid off the screen or its buttons
// over each other. It moves the children with a UiRect, in child order (the others keep
// their place); their anchor should be Center.
class GridLayout : public Component {
public:
    WM_COMPONENT(GridLayout);

    int columns = 5;
    Vec2 step{170, 150};

    // Places the children, as they stand now in child order.
    void awake() override;

    static void reflect(Reflect<GridLayout>& r);
};

} // namespace wm
