/*
 * Owns the objects, scenes and singletons and runs the frame. A step delivers pointer events and
 * start hooks, then moves physics, updates, tasks, tweens and the late phases, and only after them
 * frees objects and changes scenes. Destruction has two stages: doomed objects are retired, which
 * may doom others, and are freed once no more are waiting. Scene loading and the destructor both
 * go through that same path.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

thread_local World* currentWorld = nullptr;

}  // namespace

World::World(Devices hostDevices, const Resources& assets, std::uint64_t seed, BuildFlags flags)
    : devices(hostDevices),
      resources(assets),
      buildFlags(flags),
      _seeds(seed),
      _sharedRandom(NewRandom()),
      _hooks(std::make_unique<Hooks>()),
      _scene(std::make_unique<Scene>(-1)) {
  if (currentWorld != nullptr) throw std::logic_error("This thread already has a World");
  // Set before the first Get, so that a singleton's constructor can already call Current.
  currentWorld = this;
  // Made first so that they end last: whatever ends before them may still use them.
  Get<Scheduler>();
  Get<TweenPlayer>();
}

World::~World() {
  // Objects go before the singletons, which their last hooks may still use.
  DestroyRoots(true);
  while (!_singletonsByAge.empty()) {
    const std::shared_ptr<void> newest = std::move(_singletonsByAge.back());
    _singletonsByAge.pop_back();
    // The slot is cleared before the singleton dies at the end of this turn. Should a destructor
    // ask for it again, Get makes a new one, which the loop then destroys too.
    std::replace(_singletons.begin(), _singletons.end(), newest.get(), static_cast<void*>(nullptr));
  }
  devices.preferences.Flush();
  currentWorld = nullptr;
}

World& World::Current() {
  if (currentWorld == nullptr) throw std::logic_error("This thread has no World");
  return *currentWorld;
}

void World::Step(float seconds) {
  // Negative time becomes 0, and a stall of 2 s advances the frame by 0.1 s only.
  const float dt = seconds > 0 ? std::min(seconds, MaxFrameSeconds) : 0;
  // Read once, so a hook that sets a cover does not change which phases run until the next step.
  const Transform* cover = _cover.Get();
  const bool running = cover == nullptr;
  // Under a cover DeltaTime is 0, yet the hooks below still receive the real dt.
  _deltaTime = running ? dt : 0;
  _time += _deltaTime;
  if (running) ++_frameCount;

  Get<Pointer>().Dispatch();
  _hooks->RunStart(cover);
  if (running) Get<Physics>().Step(dt);
  _hooks->RunUpdate(dt, cover);
  if (running) {
    Get<Scheduler>().RunDue();
    Get<TweenPlayer>().Update(_time);
  }
  _hooks->RunSimulate(dt, cover);
  _hooks->RunLateUpdate(dt, cover);
  FreeDoomedObjects();
  devices.preferences.Flush();
  LoadRequestedScene();
}

int World::AddScene(std::function<void()> builder) {
  _sceneBuilders.push_back(std::move(builder));
  return static_cast<int>(_sceneBuilders.size()) - 1;
}

// A scene that asks for another while it is created, as the start-up scene does, is left before it is ever drawn.
void World::LoadRequestedScene() {
  while (_requestedScene) {
    const int index = *_requestedScene;
    // Cleared before the builder runs, so a request made by the builder survives and gets another
    // turn of the loop.
    _requestedScene.reset();
    Guarded([&] {
      // An unknown index throws here, before anything is destroyed. The copy stays valid if the
      // builder adds scenes and the vector reallocates.
      const std::function<void()> builder = _sceneBuilders.at(static_cast<std::size_t>(index));
      DestroyRoots(false);
      _scene = std::make_unique<Scene>(index);
      const BuildScope scope;
      builder();
    });
    devices.preferences.Flush();
  }
}

void World::DestroyRoots(bool persistentToo) {
  // Until none is left: a last hook may make a new root.
  do {
    FreeDoomedObjects();
    for (const auto& object : _objects) {
      if (!object->GetTransform().Parent() && (persistentToo || !object->_persistent)) object->Destroy();
    }
  } while (!_doomed.empty());
}

void World::FreeDoomedObjects() {
  if (_doomed.empty()) return;
  // Every hook runs before anything is freed, and a hook may doom more.
  while (!_doomed.empty()) {
    // The exchange empties _doomed first, so what a hook dooms lands in a fresh list and not in
    // the one being walked.
    for (const Ref<GameObject>& object : std::exchange(_doomed, {})) object->Retire();
  }
  std::erase_if(_objects, [](const auto& object) { return object->_retired; });
}

std::size_t World::NewSingletonIndex() {
  // Shared by the worlds of all threads, hence atomic: a T has the same index in each of them.
  static std::atomic<std::size_t> count = 0;
  return count++;
}

void World::Keep(std::size_t index, std::shared_ptr<void> singleton) {
  // Other worlds may have claimed lower indices, so slots skipped here stay null until Get fills
  // them.
  _singletons.resize(std::max(_singletons.size(), index + 1));
  _singletons[index] = singleton.get();
  // Whatever T's constructor fetched through Get was kept earlier, and so outlives T.
  _singletonsByAge.push_back(std::move(singleton));
}

}  // namespace engine
