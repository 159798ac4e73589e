/*
 * Adds the engine's component classes to a registry that the caller passes in. The function is one
 * flat run of add calls without conditions, so each registry given to it gets the same set of
 * classes. It keeps no state of its own and reads nothing back from the registry.
 */
#include "platform/EngineComponents.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageFade.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneLink.h"
#include "platform/ui/ScreenFade.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TouchZone.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiPulse.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Visibility.h"
#include "platform/ui/WorldCanvas.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/ClipTrack.h"
#include "platform/world/Environment.h"
#include "platform/world/FreeLookCamera.h"
#include "platform/world/Ground.h"
#include "platform/world/InputListener.h"
#include "platform/world/LocomotionController.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/Mount.h"
#include "platform/world/NavAgent.h"
#include "platform/world/ProceduralGait.h"
#include "platform/world/RigidBody.h"
#include "platform/world/SkinnedMeshRenderer.h"
#include "platform/world/SphereCollider.h"
#include "platform/world/Water.h"

namespace wm {

// Each class appears here only as a template argument, so its header has to be included above. A
// second call with the same registry runs every add again.
void registerEngineComponents(ComponentRegistry& registry) {
    // Collision shapes come first, then the body, the surfaces and the navigation agent; no call
    // here uses the result of an earlier one.
    registry.add<BoxCollider>();
    registry.add<SphereCollider>();
    registry.add<CapsuleCollider>();
    registry.add<RigidBody>();
    registry.add<Ground>();
    registry.add<Water>();
    registry.add<NavAgent>();
    registry.add<Animator>();
    registry.add<AnimationClip>();
    registry.add<ClipTrack>();
    registry.add<AudioSource>();
    registry.add<Camera>();
    registry.add<FreeLookCamera>();
    registry.add<LocomotionController>();
    registry.add<InputListener>();
    registry.add<Mount>();
    // Drawing classes, with ProceduralGait at their end.
    registry.add<MeshRenderer>();
    registry.add<Material>();
    registry.add<SkinnedMeshRenderer>();
    registry.add<Environment>();
    registry.add<ProceduralGait>();
    // From here on the classes come from the platform/ui headers, those above from platform/world.
    registry.add<UiRect>();
    registry.add<Label>();
    registry.add<Image>();
    registry.add<ImageFade>();
    registry.add<ScreenFade>();
    registry.add<Button>();
    registry.add<TextInput>();
    registry.add<TouchZone>();
    registry.add<EventTrigger>();
    registry.add<SceneLink>();
    registry.add<Visibility>();
    registry.add<UiPulse>();
    registry.add<UiGroup>();
    registry.add<GridLayout>();
    registry.add<WorldCanvas>();
}

} // namespace wm
