#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wm {

template <class C> class Reflect;

// Lays the children of its object out in rows, as buttons of a level list stand: left to
// right, `columns` to a row, rows from the top, the centres `step` apart (canvas units)
// and the whole grid centred on its object's rectangle. It moves each child's UiRect (a
// child without one keeps its place); the children's anchor should be Center.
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
