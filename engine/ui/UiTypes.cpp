#include "engine/ui/UiTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Every graphic's tint and raycast flag.
template <class T>
TypeBuilder<T> RegisterGraphic(Reflection& types, std::string name) {
    auto builder = types.Register<T>(std::move(name));
    builder.Property("color", &Graphic::Color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    return builder;
}

void RegisterImageEnums(Reflection& types) {
    types.RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    types.RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                           {"Vertical", Image::FillMethod::Vertical},
                                           {"Radial360", Image::FillMethod::Radial360}});
    types.RegisterEnum<Image::FillOrigin>({{"Bottom", Image::FillOrigin::Bottom},
                                           {"Right", Image::FillOrigin::Right},
                                           {"Top", Image::FillOrigin::Top},
                                           {"Left", Image::FillOrigin::Left}});
}

void RegisterTextEnums(Reflection& types) {
    using A = Text::Alignment;
    types.RegisterEnum<A>({{"UpperLeft", A::UpperLeft},
                           {"UpperCenter", A::UpperCenter},
                           {"UpperRight", A::UpperRight},
                           {"MiddleLeft", A::MiddleLeft},
                           {"MiddleCenter", A::MiddleCenter},
                           {"MiddleRight", A::MiddleRight},
                           {"LowerLeft", A::LowerLeft},
                           {"LowerCenter", A::LowerCenter},
                           {"LowerRight", A::LowerRight}});
}

void RegisterLayoutGroup(Reflection& types) {
    types.RegisterEnum<LayoutGroup::Axis>(
        {{"Horizontal", LayoutGroup::Axis::Horizontal}, {"Vertical", LayoutGroup::Axis::Vertical}});
    types.RegisterRecord<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    types.Register<LayoutGroup>("LayoutGroup")
        .Field("axis", &LayoutGroup::axis)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace

void RegisterUiTypes(Reflection& types) {
    types.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder);

    RegisterGraphic<MeshGraphic>(types, "MeshGraphic");

    RegisterImageEnums(types);
    RegisterGraphic<Image>(types, "Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("type", &Image::GetType, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);

    RegisterTextEnums(types);
    RegisterGraphic<Text>(types, "Text")
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("worldSpace", &Text::worldSpace)
        .Field("characterSize", &Text::characterSize)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor);

    types.RegisterRecord<HandlerCall>("HandlerCall")
        .Field("target", &HandlerCall::target)
        .Field("handler", &HandlerCall::handler);
    types.Register<Button>("Button")
        .Property("interactable", &Button::Interactable, &Button::SetInteractable)
        .Field("onClickHandlers", &Button::onClickHandlers)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);

    RegisterLayoutGroup(types);
}

}  // namespace engine
