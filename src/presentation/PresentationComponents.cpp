#include "presentation/PresentationComponents.h"

#include "platform/core/Registry.h"
#include "presentation/FloatUp.h"
#include "presentation/PopBurst.h"
#include "presentation/SimpleJoystick.h"
#include "presentation/TextureChangeScript.h"

namespace wm {

void registerPresentationComponents(ComponentRegistry& registry) {
    registry.add<SimpleJoystick>();
    registry.add<PopBurst>();
    registry.add<FloatUp>();
    registry.add<TextureChangeScript>();
}

} // namespace wm
