// A recipe for a branch of objects, of which the game makes as many fresh copies as it needs.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace engine {

// While one exists, creation hooks wait; they then run in the order in which the components were added.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
  ~BuildScope();
};

// T is the component through which a copy is handled.
template <class T>
class Template {
 public:
  // Creates the branch under `parent`, which may be empty, and wires it.
  using Builder = std::function<T&(Ref<Transform> parent)>;

  Template() = default;
  Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(_builder); }
  const std::string& Name() const { return _name; }

  T& Instantiate(Ref<Transform> parent = {}) const {
    const BuildScope scope;
    return _builder(parent);
  }

 private:
  std::string _name;
  Builder _builder;
};

}  // namespace engine
