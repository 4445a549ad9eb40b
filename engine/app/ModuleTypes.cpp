/*
 * Runs the registration function of one content type after another, grouped by module from tweens
 * to UI. The calls take no arguments and hand nothing back to this code, so what they record is
 * kept elsewhere, and this list decides only which types are named and in what order. Types
 * registered by a free function stand beside classes that register through a static member.
 * Including a header registers nothing by itself: a new type needs its call here as well.
 */
#include "engine/app/ModuleTypes.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorConditionMode.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorParameterType.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/FootGrounding.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/IKEffector.h"
#include "engine/anim/PoseKind.h"
#include "engine/anim/PoseStyle.h"
#include "engine/anim/StatePose.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerGroupSettings.h"
#include "engine/audio/AudioMixerParameterSettings.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/NoiseSettings.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/FontStyle.h"
#include "engine/render/Light.h"
#include "engine/render/LightType.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialColor.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/AxisOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/DynamicJoystick.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Runs straight through, with no condition and no memory of an earlier run, so calling it once is
// the caller's part. An exception from one registration would leave all the groups below it
// unregistered.
void RegisterModuleTypes() {
    // Tweens.
    RegisterEase();
    RegisterLoopType();

    // Physics.
    Collider::RegisterType();
    // Collider comes ahead of the box, sphere, capsule and mesh shapes; a new shape goes after it
    // to keep the group in one order.
    BoxCollider::RegisterType();
    SphereCollider::RegisterType();
    CapsuleCollider::RegisterType();
    MeshCollider::RegisterType();
    CharacterController::RegisterType();
    Rigidbody::RegisterType();

    // Navigation.
    NavMeshSettings::RegisterType();
    // An enum cannot have member functions, so enums register through free functions such as this
    // one. No header above carries this name, so the declaration arrives through another of the
    // includes.
    RegisterNavMeshSourceShape();
    NavMeshSource::RegisterType();
    NavMeshAgent::RegisterType();

    // Audio.
    RegisterAudioRolloffMode();
    AudioClip::RegisterType();
    // The two settings types go in ahead of the mixer and its group.
    AudioMixerGroupSettings::RegisterType();
    AudioMixerParameterSettings::RegisterType();
    AudioMixer::RegisterType();
    AudioMixerGroup::RegisterType();
    AudioSource::RegisterType();
    AudioListener::RegisterType();

    // Rendering.
    RegisterPrimitiveType();
    RegisterCameraClearFlags();
    RegisterLightType();
    RegisterParticleShape();
    // Like the two texture calls below, this one has no header of its own name in the include
    // list; removing an include that looks unrelated can break the build here.
    RegisterParticleSpace();
    RegisterTextureFilter();
    RegisterTextureWrap();
    RegisterTextAnchor();
    RegisterFontStyle();
    // MaterialColor goes in just ahead of Material, as ParticleBurst does ahead of ParticleSystem
    // further down.
    MaterialColor::RegisterType();
    Material::RegisterType();
    Mesh::RegisterType();
    Texture::RegisterType();
    Sprite::RegisterType();
    ParticleBurst::RegisterType();
    Camera::RegisterType();
    MeshFilter::RegisterType();
    // Renderer precedes the mesh, line and sprite renderers.
    Renderer::RegisterType();
    MeshRenderer::RegisterType();
    LineRenderer::RegisterType();
    SpriteRenderer::RegisterType();
    TextMesh::RegisterType();
    ParticleSystem::RegisterType();
    Light::RegisterType();
    RenderSettings::RegisterType();
    Billboard::RegisterType();

    // Virtual cameras.
    LensSettings::RegisterType();
    NoiseSettings::RegisterType();
    VirtualCamera::RegisterType();
    CameraCollider::RegisterType();
    CameraBrain::RegisterType();

    // Animation.
    RegisterAnimatorParameterType();
    RegisterAnimatorConditionMode();
    RegisterAnimatorUpdateMode();
    RegisterPoseKind();
    // From here to Animator the list climbs from small pieces to the whole: parameter, condition,
    // transition, event, state, layer, controller, and the Animator last. A new piece belongs
    // ahead of the type that holds it.
    AnimatorParameter::RegisterType();
    AnimatorCondition::RegisterType();
    AnimatorTransition::RegisterType();
    AnimationEvent::RegisterType();
    AnimatorState::RegisterType();
    AnimatorControllerLayer::RegisterType();
    AnimatorController::RegisterType();
    Animator::RegisterType();
    StatePose::RegisterType();
    PoseStyle::RegisterType();
    CharacterRig::RegisterType();
    // IKEffector is registered directly ahead of FullBodyIK.
    IKEffector::RegisterType();
    FullBodyIK::RegisterType();
    FootGrounding::RegisterType();

    // UI: layout.
    RectTransform::RegisterType();
    Canvas::RegisterType();
    CanvasScaler::RegisterType();
    CanvasGroup::RegisterType();
    RectMask2D::RegisterType();

    // UI: graphics.
    Graphic::RegisterType();
    // Image, RawImage and Text follow Graphic, the general entry of this group.
    Image::RegisterType();
    RawImage::RegisterType();
    Text::RegisterType();

    // UI: controls and lists.
    ColorBlock::RegisterType();
    // Selectable is registered before the button, slider and toggle.
    Selectable::RegisterType();
    Button::RegisterType();
    Slider::RegisterType();
    Toggle::RegisterType();
    ScrollRect::RegisterType();
    RecyclingListView::RegisterType();

    // UI: on-screen joysticks.
    RegisterAxisOptions();
    // The general Joystick comes after its axis options and before the fixed, floating and dynamic
    // kinds.
    Joystick::RegisterType();
    FixedJoystick::RegisterType();
    FloatingJoystick::RegisterType();
    DynamicJoystick::RegisterType();
}

}  // namespace engine
