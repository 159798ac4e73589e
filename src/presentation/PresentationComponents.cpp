#include "presentation/PresentationComponents.h"

#include "platform/core/Registry.h"
#include "presentation/SimpleJoystick.h"

namespace wm {

void registerPresentationComponents(ComponentRegistry& registry) { registry.add<SimpleJoystick>(); }

} // namespace wm
