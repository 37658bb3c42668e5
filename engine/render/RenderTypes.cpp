#include "engine/render/RenderTypes.h"

#include "engine/assets/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/CharacterMotions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

void RegisterControllerRecords(Reflection& types) {
    using C = AnimatorController;
    types.RegisterRecord<C::Parameter>("AnimatorParameter")
        .Field("name", &C::Parameter::name)
        .Field("defaultValue", &C::Parameter::defaultValue);
    types.RegisterRecord<C::Condition>("AnimatorCondition")
        .Field("parameter", &C::Condition::parameter)
        .Field("value", &C::Condition::value);
    types.RegisterRecord<C::State>("AnimatorState")
        .Field("name", &C::State::name)
        .Field("clip", &C::State::clip)
        .Field("conditions", &C::State::conditions);
    types.RegisterRecord<C>("AnimatorController")
        .Field("name", &C::name)
        .Field("parameters", &C::parameters)
        .Field("states", &C::states);
}

void RegisterFigureRecords(Reflection& types) {
    using M = CharacterMotions;
    types.RegisterRecord<M::JointPose>("JointPose")
        .Field("joint", &M::JointPose::joint)
        .Field("rotation", &M::JointPose::rotation)
        .Field("position", &M::JointPose::position);
    types.RegisterRecord<M::Key>("MotionKey").Field("time", &M::Key::time).Field("joints", &M::Key::joints);
    types.RegisterRecord<M::Clip>("MotionClip")
        .Field("name", &M::Clip::name)
        .Field("length", &M::Clip::length)
        .Field("keys", &M::Clip::keys);
    types.RegisterRecord<M>("CharacterMotions").Field("clips", &M::clips);

    using F = CharacterFigure;
    types.RegisterEnum<F::Shape>({{"Box", F::Shape::Box},
                                  {"Sphere", F::Shape::Sphere},
                                  {"Cylinder", F::Shape::Cylinder},
                                  {"Capsule", F::Shape::Capsule},
                                  {"RoundedBox", F::Shape::RoundedBox}});
    types.RegisterRecord<F::Joint>("FigureJoint")
        .Field("name", &F::Joint::name)
        .Field("parent", &F::Joint::parent)
        .Field("position", &F::Joint::position);
    types.RegisterRecord<F::Part>("FigurePart")
        .Field("name", &F::Part::name)
        .Field("joint", &F::Part::joint)
        .Field("shape", &F::Part::shape)
        .Field("position", &F::Part::position)
        .Field("rotation", &F::Part::rotation)
        .Field("size", &F::Part::size)
        .Field("roundness", &F::Part::roundness)
        .Field("color", &F::Part::color);
    types.RegisterRecord<F>("CharacterFigure")
        .Field("joints", &F::joints)
        .Field("parts", &F::parts)
        .Field("motions", &F::motions);
}

}  // namespace

void RegisterRenderTypes(Reflection& types) {
    RegisterControllerRecords(types);
    RegisterFigureRecords(types);
    types.RegisterEnum<Camera::ClearFlags>(
        {{"Skybox", Camera::ClearFlags::Skybox}, {"SolidColor", Camera::ClearFlags::SolidColor}});
    types.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("clearColor", &Camera::clearColor);

    using Mesh = MeshRenderer::MeshKind;
    types.RegisterEnum<Mesh>({{"Box", Mesh::Box},
                              {"Cylinder", Mesh::Cylinder},
                              {"Sphere", Mesh::Sphere},
                              {"Quad", Mesh::Quad},
                              {"Model", Mesh::Model}});
    // sharedMaterial sets the first of sharedMaterials; a file gives one or the other.
    types.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("model", &MeshRenderer::model)
        .Property("sharedMaterial", &MeshRenderer::SharedMaterial, &MeshRenderer::SetSharedMaterial)
        .Field("sharedMaterials", &MeshRenderer::sharedMaterials);

    types.Register<Animator>("Animator").Property("controller", &Animator::Controller, &Animator::SetController);
    types.Register<RenderSettings>("RenderSettings").Field("skybox", &RenderSettings::skybox);
}

}  // namespace engine
