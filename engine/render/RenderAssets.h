#pragma once

namespace engine {

class AssetDatabase;

/// Adds the render layer's asset kinds to `assets`: materials (`<path>.mat.json`), animator
/// controllers (`<path>.controller.json`), character figures (`<path>.figure.json`) and character
/// motions (`<path>.motions.json`).
void RegisterRenderAssets(AssetDatabase& assets);

}  // namespace engine
