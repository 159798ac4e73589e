#pragma once

namespace wm {

// What each graphics quality level draws. Level 1 suits the slowest phones, 3 a desktop.
struct GraphicsQuality {
    int level = 1;
    int shadowMapSize = 0;    // 0: round blob shadows under characters instead of sun shadows
    bool softShadows = false; // shadow edges that fade over a few texels (nine filtered taps)
    int samples = 0;          // multisample anti-aliasing (0: off)
    float drawDistance = 220; // how far the fog of the scenery reaches at the least
    float shadowRange = 0;    // half the side of the area around the camera that casts shadows
    // The 3D scene is drawn at this share of the screen's width and height, then scaled up
    // under the UI, which keeps the full resolution; to hold the frame time it may draw
    // at less, down to `leastRenderScale`.
    float renderScale = 1;
    float leastRenderScale = 1;
    // Scaled up with the edges smoothed (nine filtered taps a pixel), or with a plain
    // bilinear filter (one).
    bool smoothUpscale = false;

    // The settings of a level; levels below 1 count as 1, above 3 as 3.
    [[nodiscard]] static GraphicsQuality forLevel(int level);
};

} // namespace wm
