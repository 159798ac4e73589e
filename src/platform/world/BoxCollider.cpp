#include "platform/world/BoxCollider.h"

#include "platform/core/GameObject.h"

namespace wm {

Shape BoxCollider::worldShape() const {
    const GameObject& o = gameObject();
    return OrientedBox{o.transformPoint(center), o.rotation(), absolute(size.scaled(o.lossyScale())) * 0.5f};
}

} // namespace wm
