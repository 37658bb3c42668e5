/*
 * Registers the UI types under the names used to refer to them. A new UI type needs its own line
 * here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes(Reflection& types) {
    // After Transform, whose fields it takes over.
    types.RegisterTransform<RectTransform>("RectTransform");
    types.Register<Canvas>("Canvas");
    types.Register<MeshGraphic>("MeshGraphic");
    types.Register<Image>("Image");
    types.Register<Text>("Text");
    types.RegisterRecord<HandlerCall>("HandlerCall");
    types.Register<Button>("Button");
    // A record is a value inside a component, not a component itself; this one is the type of
    // LayoutGroup's padding.
    types.RegisterRecord<RectOffset>("RectOffset");
    types.Register<LayoutGroup>("LayoutGroup");
}

}  // namespace engine
