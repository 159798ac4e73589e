/*
 * Adds the presentation components to the registry it is given, one call for each type. Since
 * add() takes the type as a template argument, a new component needs both its header included
 * above and its own line in the function.
 */
#include "presentation/PresentationComponents.h"

#include "platform/core/Registry.h"
#include "presentation/CameraMove.h"
#include "presentation/DragandDrop.h"
#include "presentation/FloatUp.h"
#include "presentation/PhotoMode.h"
#include "presentation/PopBurst.h"
#include "presentation/SimpleJoystick.h"
#include "presentation/StoredCounter.h"
#include "presentation/TextureChangeScript.h"
#include "presentation/WindTurbine.h"
#include "presentation/textureoffset.h"

namespace wm {

void registerPresentationComponents(ComponentRegistry& registry) {
    registry.add<SimpleJoystick>();
    registry.add<PopBurst>();
    registry.add<FloatUp>();
    registry.add<TextureChangeScript>();
    registry.add<CameraMove>();
    registry.add<DragandDrop>();
    registry.add<textureoffset>();
    registry.add<WindTurbine>();
    registry.add<PhotoMode>();
    registry.add<StoredCounter>();
}

} // namespace wm
