/*
 * GLSL text for lit meshes, full-screen passes and textured triangles, handed to ShaderProgram as
 * vertex and fragment pairs. The attribute names have to match those ShaderProgram binds, and
 * callers set uniforms by name, so a rename has to be made on both sides. The full-screen shaders
 * work out their corners from gl_VertexID and need a draw of three vertices but no attributes.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// The normal has its own matrix because uModel would tilt it under uneven scaling. Its length is
// not kept here; the fragment stage normalises it after interpolation.
const char* const toonVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Back faces flip the normal, so open surfaces are lit on the side that is seen. The light ramp
// runs only from -0.02 to 0.06 of the cosine, which gives a nearly hard edge between the two
// tones. Fog is squared: halfway between uFogRange.x and uFogRange.y it has a quarter of its
// strength, scaled by uFogColor.a. The 0.001 floor avoids a division by zero when both ends of the
// range are equal.
const char* const toonFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec4 uHighlight;
uniform vec4 uRim;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec4 uFogRange;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = uLightDirection;
    vec3 v = normalize(uCameraPosition - vWorld);
    float ndl = dot(n, l);
    float lit = smoothstep(-0.02, 0.06, ndl);
    vec3 shade = mix(vec3(0.58, 0.60, 0.76), vec3(1.0), lit);
    float sky = 0.5 + 0.5 * n.y;
    vec3 color = uColor.rgb * shade * mix(0.88, 1.04, sky);
    float band = smoothstep(0.6, 0.66, ndl) * uHighlight.a;
    color = mix(color, uHighlight.rgb, band * 0.45);
    float grazing = 1.0 - max(dot(n, v), 0.0);
    float rim = grazing * grazing * grazing * uRim.a * mix(0.45, 1.0, lit);
    color = mix(color, uRim.rgb, rim * 0.7);
    float fog = clamp((length(uCameraPosition - vWorld) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor.rgb, fog * fog * uFogColor.a);
    fragColor = vec4(color, uColor.a);
}
)";

// Vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a triangle that covers the
// whole view after clipping. Its depth is 1.0, the far end of the range.
const char* const fullScreenVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The ray is left unnormalised here, since unit vectors at the corners would not interpolate to
// the right directions; skyFragment normalises it for each pixel.
const char* const skyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    // The far plane's point lies on a plane in world space, so the ray to it interpolates exactly.
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* const skyFragment = R"(
in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform vec4 uSun;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float up = dir.y;
    // One power for both halves: a software rasteriser works out both sides of a choice.
    vec3 color = mix(uHorizon.rgb, up > 0.0 ? uTop.rgb : uBottom.rgb, pow(abs(up), up > 0.0 ? 0.55 : 0.4));
    float g = max(dot(dir, uSunDirection), 0.0);
    float g2 = g * g, g4 = g2 * g2, g16 = g4 * g4 * g4 * g4;
    // glow^48 and glow^6 by squaring.
    color += uSun.rgb * uSun.a * (g16 * g16 * g16 * 0.8 + g4 * g2 * 0.18);
    fragColor = vec4(color, 1.0);
}
)";

// The corner reads average only if uScene is filtered linearly. Example: a white pixel with a
// black column on its left reads 0.5, 0.5, 1 and 1; the contrast of 0.5 sets edge to 1, and the
// result is 1 mixed 75% toward 0.75, about 0.81.
const char* const edgeSmoothingFragment = R"(
in vec2 vNdc;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec3 centre = texture(uScene, uv).rgb;
    // Each read halfway between texels averages the 2x2 block at that corner; the four together
    // weigh the 3x3 block round the pixel.
    vec3 nw = texture(uScene, uv + vec2(-0.5, 0.5) * uTexel).rgb;
    vec3 ne = texture(uScene, uv + vec2(0.5, 0.5) * uTexel).rgb;
    vec3 sw = texture(uScene, uv + vec2(-0.5, -0.5) * uTexel).rgb;
    vec3 se = texture(uScene, uv + vec2(0.5, -0.5) * uTexel).rgb;
    vec3 luma = vec3(0.299, 0.587, 0.114);
    vec4 corners = vec4(dot(nw, luma), dot(ne, luma), dot(sw, luma), dot(se, luma));
    float m = dot(centre, luma);
    float lo = min(m, min(min(corners.x, corners.y), min(corners.z, corners.w)));
    float hi = max(m, max(max(corners.x, corners.y), max(corners.z, corners.w)));
    // Flat areas and soft gradients (most of the view) stay as drawn; the stronger the contrast
    // round a pixel, the more it takes of its neighbourhood. No branch: a software rasteriser runs
    // both sides of one.
    float edge = smoothstep(0.05, 0.25, hi - lo);
    fragColor = vec4(mix(centre, 0.25 * (nw + ne + sw + se), edge * 0.75), 1.0);
}
)";

const char* const texturedVertex = R"(
in vec3 aPosition;
in vec4 aColor;
in vec2 aTexCoord;
uniform mat4 uMatrix;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    vColor = aColor;
    vTexCoord = aTexCoord;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Over a plain white texture this yields the vertex colour alone. Alpha is not multiplied into the
// colour, so blending has to weigh it by source alpha.
const char* const texturedFragment = R"(
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // Texture rows go from the top; UI coordinates have v = 0 at the bottom.
    fragColor = texture(uTexture, vec2(vTexCoord.x, 1.0 - vTexCoord.y)) * vColor;
}
)";

}  // namespace engine::shaders
