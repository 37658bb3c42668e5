#pragma once

namespace engine::shaders {

/// The lit toon shader of MeshRenderer materials (`uLightDirection` of unit length): two-tone light
/// with a cool shade, a highlight band where a surface faces the light (`_HighlightColor`), a rim
/// light at grazing angles (`_RimColor`) and distance fog toward the sky's horizon.
extern const char* const toonVertex;
extern const char* const toonFragment;

/// One triangle over the whole viewport, without vertex data; `vNdc` is the fragment's place in
/// normalised device coordinates.
extern const char* const fullScreenVertex;

/// The sky: a vertical gradient of the sky material's colours with a soft sun glow (`uSunDirection`
/// of unit length), drawn as one full-screen triangle behind everything.
extern const char* const skyVertex;
extern const char* const skyFragment;

/// Edge smoothing of the drawn 3D view (`uScene`, `uTexel` one texel in texture coordinates): pixels
/// on a contrast edge take a blend of the view along the edge.
extern const char* const edgeSmoothingFragment;

/// Textured, vertex-coloured triangles: UI graphics, UI texts and world-space labels.
extern const char* const texturedVertex;
extern const char* const texturedFragment;

}  // namespace engine::shaders
