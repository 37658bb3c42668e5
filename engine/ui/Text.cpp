/*
 * Binds a text's alignment names and settings for reflection; layout and drawing are not done
 * here.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/GraphicFields.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& type) {
    using A = Alignment;
    type.Enum<A>({{"UpperLeft", A::UpperLeft},
                  {"UpperCenter", A::UpperCenter},
                  {"UpperRight", A::UpperRight},
                  {"MiddleLeft", A::MiddleLeft},
                  {"MiddleCenter", A::MiddleCenter},
                  {"MiddleRight", A::MiddleRight},
                  {"LowerLeft", A::LowerLeft},
                  {"LowerCenter", A::LowerCenter},
                  {"LowerRight", A::LowerRight}});
    // The colour and raycast flag go through Graphic's accessors because its members are private.
    // The others are public fields written directly, with no setter to check a value or signal a
    // change.
    GraphicFields(type)
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("worldSpace", &Text::worldSpace)
        .Field("characterSize", &Text::characterSize)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor);
}

}  // namespace engine
