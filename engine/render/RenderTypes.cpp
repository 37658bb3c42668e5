/*
 * Registers the render layer's types with the reflection: plain data through RegisterRecord,
 * components through Register. In each group of records the nested ones come before the record
 * that encloses them. The names are string literals of their own, so renaming a C++ type does not
 * change them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/CharacterMotions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void RegisterRenderTypes(Reflection& types) {
    using C = AnimatorController;
    types.RegisterRecord<C::Parameter>("AnimatorParameter");
    types.RegisterRecord<C::Condition>("AnimatorCondition");
    types.RegisterRecord<C::State>("AnimatorState");
    types.RegisterRecord<C>("AnimatorController");
    using M = CharacterMotions;
    types.RegisterRecord<M::JointPose>("JointPose");
    types.RegisterRecord<M::Key>("MotionKey");
    types.RegisterRecord<M::Clip>("MotionClip");
    types.RegisterRecord<M>("CharacterMotions");
    using F = CharacterFigure;
    types.RegisterRecord<F::Joint>("FigureJoint");
    types.RegisterRecord<F::Part>("FigurePart");
    types.RegisterRecord<F>("CharacterFigure");

    // Fields are not listed here; for MeshRenderer and RenderSettings, for instance, they come
    // from the static Reflect of the class.
    types.Register<Camera>("Camera");
    types.Register<MeshRenderer>("MeshRenderer");
    types.Register<Animator>("Animator");
    types.Register<RenderSettings>("RenderSettings");
}

}  // namespace engine
