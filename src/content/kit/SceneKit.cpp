/*
 * Builds the parts of a scene under a given parent and hands back the new component, so that the
 * caller can go on setting it. Models and effects each get a child object from AddEmpty, named
 * after their asset, while a sound joins the parent's object. The components hold pointers to the
 * loaded assets, which must therefore outlive them.
 */
#include "content/kit/SceneKit.h"

#include "engine/device/AudioClip.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ParticleEffect.h"

namespace content {

Transform& AddEmpty(const Component& parent, std::string name, Vec3 at) {
  Transform& transform = GameObject::Create(std::move(name), parent.GetTransform()).GetTransform();
  // Relative to the parent, so the object moves along with it.
  transform.SetLocalPosition(at);
  return transform;
}

MeshRenderer& AddModel(const Component& parent, std::string_view model, Vec3 at) {
  auto& renderer = AddEmpty(parent, std::string(model), at).GetObject().AddComponent<MeshRenderer>();
  renderer.model = &Load<Model>(model);
  return renderer;
}

ParticleSystem& AddEffect(const Component& parent, std::string_view effect, Vec3 at) {
  auto& particles = AddEmpty(parent, std::string(effect), at).GetObject().AddComponent<ParticleSystem>();
  particles.effect = &Load<ParticleEffect>(effect);
  return particles;
}

AudioSource& AddSound(const Component& parent, std::string_view clip) {
  auto& source = parent.GetObject().AddComponent<AudioSource>();
  source.clip = &Load<AudioClip>(clip);
  source.volume = 0.5f;  // As loud as the sound service plays.
  return source;
}

}  // namespace content
