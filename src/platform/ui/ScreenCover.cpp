/*
 * Works out how much of the world shows through a scene's flat, full-canvas images. One pass over
 * the active images passes by those that are clear, textured, turned, part-filled, short of an
 * edge or carrying widgets, and multiplies what the rest let through into one share. Nothing is
 * kept between calls, so the result describes the scene only as it stood then.
 */
#include "platform/ui/ScreenCover.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"

namespace wm {

namespace {

constexpr float kEdge = 0.5f; // canvas units a cover may fall short of an edge by

bool fillsCanvas(const UiRect::Box& box, Vec2 canvas) {
    return box.x <= kEdge && box.y <= kEdge && box.x + box.width >= canvas.x - kEdge &&
           box.y + box.height >= canvas.y - kEdge;
}

// Whether anything under the object is drawn: a panel, words, a button, a field.
bool carriesContent(const GameObject& object) {
    for (const GameObject* child : object.children()) {
        // A hidden child takes its whole subtree out of the search.
        if (!child->activeSelf() || child->destroyed()) continue;
        for (const auto& c : child->components())
            if (c->enabled() && (dynamic_cast<const Image*>(c.get()) || dynamic_cast<const Label*>(c.get()) ||
                                 dynamic_cast<const Button*>(c.get()) || dynamic_cast<const TextInput*>(c.get())))
                return true;
        if (carriesContent(*child)) return true;
    }
    return false;
}

bool plain(const Image& image) {
    bool whole = image.fillMethod == FillMethod::None || image.fillAmount() >= 1.0f;
    return image.texture.empty() && whole && image.rotation == 0;
}

} // namespace

ScreenCover ScreenCover::of(const Scene& scene, Vec2 canvas) {
    ScreenCover cover;
    float densest = 0;
    for (const Image* image : scene.active<Image>()) {
        float alpha = std::clamp(image->color.a, 0.0f, 1.0f);
        const GameObject& object = image->gameObject();
        if (alpha <= 0 || !plain(*image) || !fillsCanvas(canvasBoxOf(object), canvas) || carriesContent(object))
            continue;
        // Covers of alpha 0.5 and 0.8 leave 0.5 * 0.2 = 0.1 of the world, in whatever order they
        // come.
        cover.worldSeen *= 1 - alpha;
        // Strictly greater, so of equally dense covers the first one met stays.
        if (alpha > densest) {
            densest = alpha;
            cover.densest = &image->gameObject();
        }
    }
    return cover;
}

} // namespace wm
