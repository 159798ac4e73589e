/*
 * Lists the label's text, size, colour, alignment and weight for reflection.
 */
#include "platform/ui/Label.h"

#include "platform/core/Registry.h"

namespace wm {

void Label::reflect(Reflect<Label>& r) {
    WM_FIELD(r, text);
    WM_FIELD(r, fontSize);
    WM_FIELD(r, color);
    WM_FIELD(r, align);
    WM_FIELD(r, bold);
}

} // namespace wm
