/*
 * Holds the GLSL sources of eight programs and builds them all in one constructor. The lit sources
 * are put together from a version header, shared noise functions and a body, so one text yields a
 * shadowed and an unshadowed program; the sky takes in the same noise. Attribute locations and
 * uniform names are a contract with the C++ code that feeds them: GL silently ignores a uniform
 * set at location -1, which is what a name missing from the program gets.
 */
#include "backends/sdl/Shaders.h"

#include <string>

namespace wm {

namespace {

// Value noise for the grass and the clouds, shared by the lit and sky fragment shaders.
constexpr const char* kValueNoise = R"(
float hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
)";

// The order matters: a fragment shader has no default float precision, so the head must declare
// one before the noise functions, and the body calls noise(), so it must come after them.
std::string withNoise(const char* head, const char* body) { return std::string(head) + kValueNoise + body; }

// A matrix attribute takes one location per column: aModel fills 3 to 6 and aNormalMatrix 7 to 9,
// which is why aColor starts at 10. The colour and fog range are flat because they are not meant
// to vary across a triangle. vNormal leaves here unnormalized; the fragment shader normalizes it
// after interpolation, which would change its length anyway.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aUvTransform;
layout(location = 12) in vec2 aFog;
uniform mat4 uViewProjection;
#ifdef SUN_SHADOWS
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset; // world units along the normal where the shadow is looked up
out vec4 vLight;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vFog;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColor = aColor;
    vFog = aFog;
#ifdef SUN_SHADOWS
    // Looked up a shadow texel off the surface, along its normal: a surface, a fence's thin
    // rail too, never shadows itself in stripes (acne).
    vLight = uLightViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Has no #version, since litFragment puts it in front. sampler2DShadow needs its own precision
// line, as GLSL ES 3.00 gives that type no default.
constexpr const char* kLitFragmentHead = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vFog; // where the fog starts and where it is whole
uniform sampler2D uTexture;
uniform float uTextured;
uniform float uDetail;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
out vec4 fragColor;
#ifdef SUN_SHADOWS
in vec4 vLight;
uniform int uShadowMode;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
#endif

)";
// sunlight() gives 1 for lit and 0 for shadowed; points outside the shadow map count as lit. Mode
// 0 skips the lookup, 1 takes one tap, other values take nine, weighted 4 in the centre, 2 at the
// sides and 1 at the corners, 16 in all. The detail noise weights add up to 1, so at uDetail 1
// brightness varies by at most 22.5% either way. A colour channel of 1.0 rolls off to about 0.93.
// Fog is squared, so halfway through its range it covers a quarter; its start and end must differ,
// being a divisor.
constexpr const char* kLitFragmentBody = R"(#ifndef SUN_SHADOWS
float sunlight() { return 1.0; }
#else
float sunlight() {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - 0.001;
    if (uShadowMode == 1) return texture(uShadowMap, vec3(p.xy, z));
    // Soft edges: nine filtered taps a little more than a texel apart, weighted as a tent,
    // fade a shadow's edge over a few texels instead of a staircase.
    float d = uShadowTexel * 1.25;
    float s = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            float w = (x == 0 ? 2.0 : 1.0) * (y == 0 ? 2.0 : 1.0);
            s += w * texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * d, z));
        }
    return s / 16.0;
}
#endif
void main() {
    vec4 base = vColor;
    if (uTextured > 0.5) base *= texture(uTexture, vUv);
    if (uDetail > 0.0) {
        float n = noise(vWorld.xz * 0.37) * 0.55 + noise(vWorld.xz * 2.1) * 0.3 + noise(vWorld.xz * 9.0) * 0.15;
        base.rgb *= 1.0 + (n - 0.5) * 0.45 * uDetail;
    }
    vec3 n = normalize(vNormal);
    float light = max(dot(n, uSunDirection), 0.0) * sunlight();
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 view = normalize(uCameraPosition - vWorld);
    // The highlight's power of 24 by squaring: x^3, ^6, ^12, ^24.
    float h = max(dot(n, normalize(view + uSunDirection)), 0.0);
    float h3 = h * h * h;
    float h12 = (h3 * h3) * (h3 * h3);
    float shine = h12 * h12 * 0.06 * light;
    vec3 color = base.rgb * (ambient + uSunColor * light) + uSunColor * shine;
    // Highlights roll off softly instead of clipping (nothing to do for most pixels).
    vec3 over = max(color - 0.8, 0.0);
    if (any(greaterThan(over, vec3(0.0)))) color = min(color, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
    float fog = clamp((length(vWorld - uCameraPosition) - vFog.x) / (vFog.y - vFog.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * fog), base.a);
}
)";

// The lit program's sources, with the sun's shadow map or without any of its work (the
// quality that draws blob shadows instead).
constexpr const char* kWithShadows = "#version 300 es\n#define SUN_SHADOWS\n";
// The newline ends the #version directive, which must stand on a line of its own ahead of the
// rest.
constexpr const char* kWithoutShadows = "#version 300 es\n";
// Give litFragment the same header: a fragment shader reading vLight does not link with a vertex
// shader that leaves it out.
std::string litVertex(const char* version) { return std::string(version) + kLitVertex; }
std::string litFragment(const char* version) {
    return std::string(version) + withNoise(kLitFragmentHead, kLitFragmentBody);
}

// One oversized triangle, drawn as three vertices without any vertex buffer, covers the screen
// with no diagonal seam. Its z equals w, which puts the sky on the far plane: a depth test that
// accepts equal depth then fills only pixels nothing nearer has covered.
constexpr const char* kSkyVertex = R"(#version 300 es
const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
out vec2 vNdc;
void main() {
    vNdc = corners[gl_VertexID];
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// uCloudOffset is in noise coordinates: a shift of 1 moves the clouds by one cell of their
// coarsest layer. With uClouds at 0 no noise is computed.
constexpr const char* kSkyFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
uniform float uClouds;
uniform vec2 uCloudOffset;
out vec4 fragColor;

)";
constexpr const char* kSkyFragmentBody = R"(void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float h = dir.y;
    vec3 color = mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.6));
    if (h < 0.0) color = uFogColor;
    else if (h < 0.08) color = mix(uFogColor, color, h / 0.08);
    if (uClouds > 0.0 && h > 0.0) {
        vec2 uv = dir.xz / (h + 0.12) * 1.3 + uCloudOffset;
        float c = noise(uv) * 0.5 + noise(uv * 2.03) * 0.3 + noise(uv * 4.1) * 0.2;
        c = smoothstep(0.52, 0.82, c) * smoothstep(0.0, 0.25, h) * uClouds;
        color = mix(color, vec3(1.0, 1.0, 0.98), c * 0.85);
    }
    float s = max(dot(dir, uSunDirection), 0.0);
    color += uSunColor * (pow(s, 900.0) * 2.0 + pow(s, 10.0) * 0.18);
    fragColor = vec4(color, 1.0);
}
)";

// The corners -1 and 3 become texture coordinates 0 and 2, so the visible range from -1 to 1 maps
// to exactly 0 to 1.
constexpr const char* kUpscaleVertex = R"(#version 300 es
const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
out vec2 vUv;
void main() {
    vUv = corners[gl_VertexID] * 0.5 + 0.5;
    gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);
}
)";

// The world's smaller picture scaled up with a bilinear filter, smoothed where it has an
// edge: the four corners around the pixel, a texel off, give the edge's direction, and
// the picture is taken along it instead of across it (kept where that would reach past
// the colours around), so a stair step of the smaller picture does not show enlarged.
constexpr const char* kUpscaleFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel; // one texel of the smaller picture
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 middle = texture(uScene, vUv).rgb;
    float nw = luma(texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float ne = luma(texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float sw = luma(texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float se = luma(texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float m = luma(middle);
    float least = min(m, min(min(nw, ne), min(sw, se)));
    float most = max(m, max(max(nw, ne), max(sw, se)));
    if (most - least < max(0.05, most * 0.125)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -4.0, 4.0) * uTexel;
    vec3 near = 0.5 * (texture(uScene, vUv - along / 6.0).rgb + texture(uScene, vUv + along / 6.0).rgb);
    vec3 far = near * 0.5 + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
    float f = luma(far);
    fragColor = vec4(f < least || f > most ? near : far, 1.0);
}
)";

// Location 3 carries the complete product of model, view and projection here, not the model matrix
// alone as in the lit shader, so instance data for one does not suit the other.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModelViewProjection;
void main() { gl_Position = aModelViewProjection * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without it, but a GLSL ES program does not link without a
// fragment shader.
constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Doubling x and z takes a mesh reaching from -0.5 to 0.5 to a local radius of 1, where the blob
// fades out.
constexpr const char* kBlobVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
out vec2 vLocal;
void main() {
    vLocal = aPosition.xz * 2.0;
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// The alpha is uStrength up to radius 0.35, half of it at 0.675 and 0 from 1 outwards, so blending
// must be on.
constexpr const char* kBlobFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
uniform float uStrength;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    fragColor = vec4(0.05, 0.08, 0.02, (1.0 - smoothstep(0.35, 1.0, r)) * uStrength);
}
)";

// The corners are in triangle strip order. Pixels count from the top left with y downwards: on an
// 800 x 600 screen, pixel (400, 150) lands at (0, 0.5). vLocal stays relative to the whole
// rectangle when uPart selects a piece, so texture, gradient and turn line up between pieces. No
// turn is (1, 0); (0, 0) would collapse the rectangle into its centre.
constexpr const char* kUiVertex = R"(#version 300 es
const vec2 corners[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0));
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUvRect;
uniform vec2 uTurn; // cosine and sine of the turn about the rectangle's centre, clockwise
uniform vec4 uPart; // the part of the rectangle drawn: left, top, right, bottom, as fractions
out vec2 vLocal;
out vec2 vUv;
void main() {
    vLocal = mix(uPart.xy, uPart.zw, corners[gl_VertexID]);
    vUv = uUvRect.xy + vLocal * uUvRect.zw;
    vec2 offset = (vLocal - 0.5) * uRect.zw;
    vec2 pixel = uRect.xy + uRect.zw * 0.5 + vec2(offset.x * uTurn.x - offset.y * uTurn.y, offset.x * uTurn.y + offset.y * uTurn.x);
    gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uRect;
uniform vec4 uColor;
uniform vec4 uBorderColor;
uniform float uBorder;
uniform float uRadius;
uniform float uGradient;
uniform float uTextured;
uniform sampler2D uTexture;
uniform int uFillMethod;
uniform float uFillAmount;
out vec4 fragColor;
void main() {
    if (uFillMethod == 1 && vLocal.x > uFillAmount) discard;
    if (uFillMethod == 2 && 1.0 - vLocal.y > uFillAmount) discard;
    if (uFillMethod == 3) {
        vec2 c = vLocal - 0.5;
        float turn = fract(atan(c.x, -c.y) / 6.2831853 + 1.0);
        if (turn > uFillAmount) discard;
    }
    vec4 color = uColor;
    if (uTextured > 0.5) color *= texture(uTexture, vUv);
    color.rgb *= 1.0 + (0.5 - vLocal.y) * uGradient;
    vec2 size = uRect.zw;
    vec2 p = vLocal * size;
    float r = min(uRadius, min(size.x, size.y) * 0.5);
    vec2 q = abs(p - size * 0.5) - (size * 0.5 - r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    if (uBorder > 0.0) color = mix(color, uBorderColor, clamp(d + uBorder + 0.5, 0.0, 1.0));
    color.a *= clamp(0.5 - d, 0.0, 1.0);
    fragColor = color;
}
)";

// The inside of a canvas rectangle, away from its edge and border, and texts: the colour
// (and texture) with the gradient, nothing more.
constexpr const char* kUiPlainFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform float uGradient;
uniform float uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uTextured > 0.5) color *= texture(uTexture, vUv);
    color.rgb *= 1.0 + (0.5 - vLocal.y) * uGradient;
    fragColor = color;
}
)";

} // namespace

// Needs a current GL context. A program that fails to build throws out of this constructor, and
// the members already built are destroyed. The joined source strings are temporaries that live
// only until their member is constructed. Both UI programs share one vertex shader, so pieces
// drawn with either line up.
Shaders::Shaders(const ProgramCache* cache)
    : lit("lit", litVertex(kWithShadows), litFragment(kWithShadows), cache),
      litUnshadowed("lit-unshadowed", litVertex(kWithoutShadows), litFragment(kWithoutShadows), cache),
      sky("sky", kSkyVertex, withNoise(kSkyFragmentHead, kSkyFragmentBody), cache),
      depth("depth", kDepthVertex, kDepthFragment, cache), blob("blob", kBlobVertex, kBlobFragment, cache),
      ui("ui", kUiVertex, kUiFragment, cache), uiPlain("ui-plain", kUiVertex, kUiPlainFragment, cache),
      upscale("upscale", kUpscaleVertex, kUpscaleFragment, cache) {}

// Ranges from 0, when each program was compiled, to 8, when none was.
int Shaders::fromCache() const {
    int count = 0;
    // A program added to the constructor must be listed here too, or it is left out of the count.
    for (const ShaderProgram* program : {&lit, &litUnshadowed, &sky, &depth, &blob, &ui, &uiPlain, &upscale})
        count += program->fromCache() ? 1 : 0;
    return count;
}

} // namespace wm
