// Object, the base of whatever can be referred to, and Ref, a handle that reads empty once its target is gone.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
// Outlives the objects that use it in turn; its generation rises whenever one of them ends.
struct LifeSlot {
  std::uint32_t generation = 0;
  LifeSlot* nextFree = nullptr;
};
[[noreturn]] void ThrowEmptyRef(const char* pointerType);
}  // namespace detail

// Anything that is held through a Ref, owns tasks and tweens, or subscribes to signals.
// An object stays on the thread that made it.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  template <class T>
  friend class Ref;

  detail::LifeSlot* _lifeSlot;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target) {
    if (target == nullptr) return;
    _slot = static_cast<const Object*>(target)->_lifeSlot;
    _generation = _slot->generation;
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null once the target is gone. Do not keep the pointer across a wait.
  T* Get() const { return _slot != nullptr && _slot->generation == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  // Both throw std::logic_error when the handle is empty.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (target == nullptr) detail::ThrowEmptyRef(typeid(T*).name());
    return *target;
  }

  // Whether it had a target, which is now gone.
  bool IsStale() const { return _slot != nullptr && _slot->generation != _generation; }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  const detail::LifeSlot* _slot = nullptr;
  std::uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::is_base_of_v<Object, T> Ref(T&)
->Ref<T>;

}  // namespace engine
