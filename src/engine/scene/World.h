// Owns everything that changes while the app runs, and advances it one frame at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Devices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace engine {

class Hooks;

struct BuildFlags {
  bool isDebugBuild = false;
  bool isEditor = false;
};

// Lasts from one scene load to the next: the owner for work that must outlive the component that began it.
class Scene final : public Object {
 public:
  explicit Scene(int sceneIndex) : index(sceneIndex) {}
  const int index;
};

// A thread has at most one world at a time. As an owner of tasks and tweens, it stands for the whole process.
class World final : public Object {
 public:
  static constexpr float MaxFrameSeconds = 0.1f;
  // What is due this soon counts as due: sixty frames of 1/60 s must end a wait of one second.
  static constexpr double TimeTolerance = 1e-5;

  // The devices and the resources must outlive it.
  World(Devices hostDevices, const Resources& assets, std::uint64_t seed, BuildFlags flags = {});
  ~World() override;

  // Throws std::logic_error when this thread has none.
  static World& Current();

  const Devices devices;
  const Resources& resources;
  const BuildFlags buildFlags;

  void Step(float seconds);

  // The game clock, in seconds.
  double Time() const { return _time; }
  float DeltaTime() const { return _deltaTime; }
  // Frames in which the game clock ran.
  std::uint64_t FrameCount() const { return _frameCount; }

  // While `cover` exists, the game clock, tasks and tweens stand still, and only the components on it and below it
  // get hooks and pointer events. An advertisement is such a cover.
  void SuspendBehind(Ref<Transform> cover) { _cover = cover; }
  Ref<Transform> Cover() const { return _cover; }

  // Returns the scene's index. The builder creates its objects; their creation hooks run when it is done.
  int AddScene(std::function<void()> builder);
  // At the end of the frame, destroys all that is not persistent and builds that scene.
  void LoadScene(int index) { _requestedScene = index; }
  // Its index is -1 before the first load.
  Scene& ActiveScene() const { return *_scene; }

  Random& SharedRandom() { return _sharedRandom; }
  Random NewRandom() { return Random(_seeds.NextBits()); }

  // This world's one T, made on first use and destroyed after the last scene object. State that lives "for the
  // process" is kept here and not in a static.
  template <class T>
  T& Get() {
    static const std::size_t index = NewSingletonIndex();
    if (index >= _singletons.size() || _singletons[index] == nullptr) Keep(index, std::make_shared<T>());
    return *static_cast<T*>(_singletons[index]);
  }

  std::size_t ObjectCount() const { return _objects.size(); }

  // Every T, active or not, oldest object first. It visits every object: for tools and tests, not for the frame.
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    for (const auto& object : _objects) {
      if (Ref<T> component = object->GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
  template <class T>
  Ref<T> Find() const {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
  }

  Hooks& GetHooks() const { return *_hooks; }

 private:
  friend class GameObject;

  static std::size_t NewSingletonIndex();
  void Keep(std::size_t index, std::shared_ptr<void> singleton);
  void DestroyRoots(bool persistentToo);
  void FreeDoomedObjects();
  void LoadRequestedScene();

  double _time = 0;
  float _deltaTime = 0;
  std::uint64_t _frameCount = 0;
  Random _seeds;
  Random _sharedRandom;
  Ref<Transform> _cover;
  std::unique_ptr<Hooks> _hooks;
  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Ref<GameObject>> _doomed;
  std::vector<std::function<void()>> _sceneBuilders;
  std::unique_ptr<Scene> _scene;
  std::optional<int> _requestedScene;
  std::vector<void*> _singletons;
  std::vector<std::shared_ptr<void>> _singletonsByAge;
};

// The current world's asset at `path`. Throws std::out_of_range when there is none.
template <class T>
const T& Load(std::string_view path) {
  return World::Current().resources.Get<T>(path);
}

inline PreferenceStore& Preferences() { return World::Current().devices.preferences; }
inline void Vibrate(HapticImpact impact) { World::Current().devices.haptics.Impact(impact); }

}  // namespace engine
