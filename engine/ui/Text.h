#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// Plain text in the graphic's colour. On a UI object it is laid out in its rectangle; with
/// `worldSpace` it is a label on a 3D object instead, centred on the object's transform and facing
/// along its +z, `characterSize` world units per font size unit.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    /// The font's asset path; empty: the default CJK-capable font.
    std::string font;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool worldSpace = false;
    float characterSize = 0.1f;
};

}  // namespace engine
