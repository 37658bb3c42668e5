#pragma once

#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Plain text in the graphic's colour. On a UI object it is laid out in its rectangle; with
/// `worldSpace` it is a label on a 3D object instead, centred on the object's transform and facing
/// along its +z, `characterSize` world units per font size unit.
class Text : public Graphic {
public:
    static void Reflect(TypeBuilder<Text>& type);

    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    /// The font's asset path; empty: the default CJK-capable font.
    std::string font;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool worldSpace = false;
    float characterSize = 0.1f;
    /// A UI text's outline: drawn around the glyphs this many canvas units wide (0: none), in this
    /// colour times the text's alpha, so that the text reads over any background. Without one, light
    /// text gets a soft drop shadow.
    float outlineWidth = 0;
    glm::vec4 outlineColor{0.05f, 0.07f, 0.2f, 1};
};

}  // namespace engine
