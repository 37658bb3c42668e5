#pragma once

#include <nlohmann/json.hpp>

#include "Raster.h"

namespace sprites {

/// A skin's figure seen from the front: each part of its figure file (assets/Characters/skin_N.figure.json)
/// at its rest pose, projected flat in its colour, the nearer parts over the farther ones.
Raster SkinPicture(const nlohmann::json& figure, int size);
/// A sky material (assets/Materials/Sky_N.mat.json) as a rounded tile: its top, horizon and bottom
/// colours as a vertical gradient, with its sun.
Raster SkyPicture(const nlohmann::json& material, int size);

}  // namespace sprites
