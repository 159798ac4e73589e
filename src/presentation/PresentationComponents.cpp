#include "presentation/PresentationComponents.h"

#include "platform/core/Registry.h"
#include "presentation/SimpleJoystick.h"
#include "presentation/TextureChangeScript.h"

namespace wm {

void registerPresentationComponents(ComponentRegistry& registry) {
    registry.add<SimpleJoystick>();
    registry.add<TextureChangeScript>();
}

} // namespace wm
