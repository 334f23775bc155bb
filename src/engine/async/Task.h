// Sequences that wait on the game clock, written as coroutines.
#pragma once

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

// A task starts at once, runs to its first wait, and is not awaited. Its owner is its first parameter: `this` for a
// member function, or any Object, such as the Scene, for a free one. When the owner is destroyed, the task ends where
// it waits; being inactive does not stop it. Take the other parameters by value.
//
// g++ 12 destroys a lambda or an owning aggregate twice when it is a temporary inside a co_await expression, so
// whatever could carry one (a condition, a tween) can only be awaited by name.
struct Task {
  struct promise_type {
    // A template, so that a coroutine whose first parameter is no Object does not compile.
    template <class Owner, class... Args>
    explicit promise_type(Owner& taskOwner, Args&... /*args*/) : owner(taskOwner) {}

    Task get_return_object() { return {}; }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Log::CurrentException(); }

    Ref<const Object> owner;
  };

  using Handle = std::coroutine_handle<promise_type>;
};

// What the waits below return. Awaiting it gives false if the token cancelled it, and true otherwise.
// No wait ends in the frame in which it began.
class [[nodiscard]] Wait {
 public:
  Wait(float seconds, int frames, const std::function<bool()>* condition, CancellationToken token);

  bool await_ready() const { return false; }
  void await_suspend(Task::Handle task) const;
  bool await_resume() const { return !_token.IsCancelled(); }

  bool IsOver(double time, std::uint64_t frame) const;

 private:
  double _dueTime;
  std::uint64_t _dueFrame;
  const std::function<bool()>* _condition;
  CancellationToken _token;
};

using Seconds = std::chrono::duration<float>;

inline Wait Delay(Seconds duration, CancellationToken token = {}) {
  return {duration.count(), 1, nullptr, std::move(token)};
}
inline Wait DelayFrames(int frames, CancellationToken token = {}) { return {0, frames, nullptr, std::move(token)}; }
inline Wait NextFrame(CancellationToken token = {}) { return DelayFrames(1, std::move(token)); }

// Tests a named condition once a frame.
inline Wait WaitUntil(const std::function<bool()>& condition, CancellationToken token = {}) {
  return {0, 1, &condition, std::move(token)};
}
Wait WaitUntil(std::function<bool()>&& condition, CancellationToken token = {}) = delete;

}  // namespace engine
