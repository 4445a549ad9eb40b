/*
 * Holds the GLSL text of the lit, unlit, sky and window-copy programs. Each text is compiled after
 * a prelude and an optional define, so none carries its own #version line. The lit pair works out
 * light per vertex and fog per pixel, while the unlit pair takes its colour from the vertices. The
 * sky and window-copy vertex shaders read no vertex attributes and build their corners from
 * gl_VertexID alone. Outputs and inputs of a pair match by name and type, so a varying must be
 * changed on both sides.
 */
#include "engine/render/internal/ShaderSources.h"

namespace engine::shaders {

// Desktop GL 3.3 and OpenGL ES 3.0 read the same sources after their own first lines. ES needs the
// precision said; high precision keeps the pictures of the two alike.
const char* const kDesktopPrelude = "#version 330 core\n";
// GLSL ES demands #version on the very first line, and gives fragment shaders no default float
// precision.
const char* const kEsPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// The lit and unlit programs come in two kinds: with a texture, and (cheaper) without one.
const char* const kTextured = "#define TEXTURED 1\n";
// The scale-up program too: a plain copy, and one that dims on the way.
const char* const kDimmed = "#define DIMMED 1\n";

// uLightDirection points the way the light travels, hence the minus sign. For a point light of
// range 10, w is 0.01: at distance 5 fade is 1 − 25 × 0.01 = 0.75, squared to 0.5625, and at 10 it
// is 0. The floor of 1e-8 avoids dividing by zero when a vertex sits on the light. uPointCount
// must stay within 0..4, the size of the arrays. uUvTransform holds scale in xy and offset in zw.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
// The few point lights nearest the object, chosen on the CPU: position and 1/range² in each of the first,
// colour times intensity in the second. None costs one compare per vertex.
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec3 uPointColor[4];
out vec3 vWorldPosition;
out vec3 vLightFront;
out vec3 vLightBack;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    // Lambert light per vertex: the same as per pixel on flat faces (most of the level), and close on the
    // round ones, at a fraction of the cost in a software rasteriser. Back faces of two-sided surfaces
    // take the light of the reversed normal.
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    float facing = dot(normal, -uLightDirection);
    vLightFront = uAmbient + uLightColor * max(facing, 0.0);
    vLightBack = uAmbient + uLightColor * max(-facing, 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosition[i].xyz - world.xyz;
        float squared = dot(toLight, toLight);
        // Smoothly to nothing at the range, with no hard rim.
        float fade = clamp(1.0 - squared * uPointPosition[i].w, 0.0, 1.0);
        float facingPoint = dot(normal, toLight * inversesqrt(max(squared, 1e-8)));
        vec3 light = uPointColor[i] * (fade * fade);
        vLightFront += light * max(facingPoint, 0.0);
        vLightBack += light * max(-facingPoint, 0.0);
    }
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// uFog.x is where fog starts, uFog.y where it is total, and uFog.z above 0.5 turns it on. With 10
// and 50, a surface 30 away keeps (50 − 30) / 40 = half its colour. The floor of 1e-4 keeps equal
// start and end from dividing by zero. Emission is added before the fog, so glowing surfaces fade
// with distance too.
const char* const kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vLightFront;
in vec3 vLightBack;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 albedo = uColor * texture(uTexture, vUv);
#else
    vec4 albedo = uColor;
#endif
    vec3 lit = albedo.rgb * (gl_FrontFacing ? vLightFront : vLightBack) + uEmission;
    if (uFog.z > 0.5) {
        float distance = length(vWorldPosition - uCameraPosition);
        float clear = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        lit = mix(uFogColor, lit, clear);
    }
    fragColor = vec4(lit, albedo.a);
}
)";

// Positions arrive already in world space, so there is no model matrix. Texture coordinates sit at
// location 1 here but at 2 in kLitVertex, so the two need different vertex layouts.
const char* const kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorldPosition = aPosition;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The dim comes after the fog because it covers the finished picture. "No dim" is uDim = (0, 0, 0,
// 1); uniforms start at zero after linking, which would turn every colour black, so it must be set
// even when nothing dims.
const char* const kUnlitFragment = R"(
in vec3 vWorldPosition;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
// The window-wide dims drawn after this, as colour * uDim.a + uDim.rgb (see kPresentFragment).
uniform vec4 uDim;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 color = vColor * uColor * texture(uTexture, vUv);
#else
    vec4 color = vColor * uColor;
#endif
    if (uFog.z > 0.5) {
        float distance = length(vWorldPosition - uCameraPosition);
        float clear = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(uFogColor, color.rgb, clear);
    }
    fragColor = vec4(color.rgb * uDim.a + uDim.rgb, color.a);
}
)";

// Vertices 0, 1 and 2 land at (−1, −1), (3, −1) and (−1, 3): one triangle that covers the whole
// window. Its depth equals a depth buffer cleared to 1, so the depth test must accept equal
// values.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    // Unnormalised, the view direction is linear across the screen, so it is worked out per corner and
    // only normalised per pixel.
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    // On the far plane: drawn after the opaque surfaces, it shades only the pixels they leave uncovered.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The blend follows the sine of the height angle: 30° up gives y = 0.5, an even mix. Everything
// below the horizon takes uHorizon.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uHorizon;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vDirection);
    fragColor = vec4(mix(uHorizon.rgb, uTop.rgb, clamp(direction.y, 0.0, 1.0)), 1.0);
}
)";

// Two triangles over the window, vertices 0-1-2 and 0-2-3 of its corners: llvmpipe fills an upright
// rectangle of a plain texture copy on a faster path than it fills one large triangle.
const char* const kPresentVertex = R"(
out vec2 vUv;
void main() {
    int corner = gl_VertexID < 3 ? gl_VertexID : (gl_VertexID == 3 ? 0 : gl_VertexID - 2);
    vUv = vec2(corner == 1 || corner == 2 ? 1.0 : 0.0, corner >= 2 ? 1.0 : 0.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
// Translucent quads over the whole window (a pausing screen's dim) folded into this pass: each turns a
// colour c into mix(c, dim, alpha), so together they are c * uDim.a + uDim.rgb. A blended pass over the
// window costs a software rasteriser as much as this one.
uniform vec4 uDim;
out vec4 fragColor;
void main() {
#ifdef DIMMED
    vec4 world = texture(uTexture, vUv);
    fragColor = vec4(world.rgb * uDim.a + uDim.rgb, world.a);
#else
    fragColor = texture(uTexture, vUv);
#endif
}
)";

}  // namespace engine::shaders
