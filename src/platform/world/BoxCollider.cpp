/*
 * Gives the box in world space, its size scaled with the object, made positive under a mirroring
 * scale, then halved.
 */
#include "platform/world/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace wm {

Shape BoxCollider::worldShape() const {
    const GameObject& o = gameObject();
    return OrientedBox{worldCenter(), o.rotation(), absolute(size.scaled(o.lossyScale())) * 0.5f};
}

void BoxCollider::reflect(Reflect<BoxCollider>& r) {
    r.base<Collider>();
    WM_FIELD(r, size);
}

} // namespace wm
