#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "backends/sdl/Matrices.h"
#include "platform/core/Math.h"

namespace wm {

class Scene;
class Camera;
class MeshRenderer;
class GameObject;

// The view a frame is drawn from.
struct ViewPoint {
    Vec3 eye;
    Vec3 right, up, forward;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    float aspect = 16.0f / 9.0f;
    float pixelsHigh = 720; // of the picture, for the detail of round shapes

    // How many pixels one unit spans on screen at `distance` in front of the eye.
    [[nodiscard]] float pixelsPerUnit(float distance) const;

    [[nodiscard]] Mat4 viewMatrix() const { return wm::viewMatrix(eye, up, forward); }
    [[nodiscard]] Mat4 projection() const {
        return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    }

    // The view of a camera, or a default one looking along +z when there is none.
    [[nodiscard]] static ViewPoint of(const Camera* camera, float aspect);
};

// What a frame draws of a scene: the shown, enabled mesh renderers inside the view and
// their draw distance, with world matrices and the detail of round shapes, and the
// characters that stand on the ground (for blob shadows). Built without touching the GPU.
//
// Seen through a FreeLookCamera, what stands between the eye and the point the camera
// looks at, or close beside that line or the eye (a crown of leaves, a banner, a trunk
// in front of the character, an animal, the wall it could not get in front of), other
// than the character it follows, fades to `kFadedAlpha` over a few frames and back once
// the view is clear; it still casts its shadow.
class DrawList {
public:
    struct Item {
        const MeshRenderer* renderer;
        Mat4 model;
        Vec3 centre;       // of the bounding sphere, world space
        float radius;      // of the bounding sphere
        float distance;    // from the eye to the sphere's surface
        float heightRatio; // height over width, for capsules
        bool transparent;
        bool mirrored;     // the model matrix turns the shape inside out: its winding flips
        float outline = 0; // radius of the round outline, world space (0: not a round shape)
        int segments = 0;  // around, for round shapes: by the outline's size on screen
        float reach = 0;   // how far from the eye it is drawn: its layer's cull distance, or the far plane
        float alpha = 1;   // times its colour's: below 1 while it stands between a follow camera and its character
    };
    struct Character {
        Vec3 feet;
        float radius;
    };

    static constexpr float kFadedAlpha = 0.3f;

    // A layer's cull distance of 0 means no limit of its own: drawn to the far plane.
    void build(const Scene& scene, const Camera* camera, const ViewPoint& view);

    // Near to far.
    [[nodiscard]] const std::vector<Item>& opaque() const { return opaque_; }
    // Back to front.
    [[nodiscard]] const std::vector<Item>& transparent() const { return transparent_; }
    // Every shown shadow-casting opaque item, visible or not (the sun sees more than the eye).
    [[nodiscard]] const std::vector<Item>& casters() const { return casters_; }
    [[nodiscard]] const std::vector<Character>& characters() const { return characters_; }

private:
    struct Frustum {
        float planes[6][4];
        [[nodiscard]] bool sees(Vec3 centre, float radius) const;
    };
    // The line from the eye to what a follow camera looks at.
    struct Sightline {
        Vec3 from, to;
    };
    void visit(const GameObject& object, const Mat4& parent, int character, bool fades);
    // Eases the item's alpha toward faded while it stands in the sightline, else back.
    void fade(Item& item);

    const Camera* camera_ = nullptr;
    ViewPoint view_;
    Frustum frustum_{};
    std::vector<Item> opaque_, transparent_, casters_;
    std::vector<Character> characters_;
    std::vector<float> characterExtent_;
    std::optional<Sightline> sightline_;
    const Scene* scene_ = nullptr;
    std::unordered_map<const MeshRenderer*, float> faded_, fadedNext_; // alphas below 1, this frame and the next
};

// True for objects posed or moved as characters: they get a blob shadow at low quality.
[[nodiscard]] bool isCharacter(const GameObject& object);

} // namespace wm
