#pragma once

namespace engine::shaders {

/// The lit toon shader of MeshRenderer materials: two-tone light with a cool shade, a highlight band
/// where a surface faces the light (`_HighlightColor`), a rim light at grazing angles (`_RimColor`)
/// and distance fog toward the sky's horizon.
extern const char* const toonVertex;
extern const char* const toonFragment;

/// The sky: a vertical gradient of the sky material's colours with a soft sun glow, drawn as one
/// full-screen triangle behind everything.
extern const char* const skyVertex;
extern const char* const skyFragment;

/// Textured, vertex-coloured triangles: UI graphics, UI texts and world-space labels.
extern const char* const texturedVertex;
extern const char* const texturedFragment;

}  // namespace engine::shaders
