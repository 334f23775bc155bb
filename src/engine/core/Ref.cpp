#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Slots are never freed, so a Ref can be tested even after its World has ended.
thread_local std::deque<detail::LifeSlot> slots;
thread_local detail::LifeSlot* firstFree = nullptr;

}  // namespace

Object::Object() : _lifeSlot(firstFree != nullptr ? firstFree : &slots.emplace_back()) {
  firstFree = _lifeSlot->nextFree;
  _lifeSlot->nextFree = nullptr;
}

Object::~Object() {
  ++_lifeSlot->generation;
  _lifeSlot->nextFree = firstFree;
  firstFree = _lifeSlot;
}

void detail::ThrowEmptyRef(const char* pointerType) {
  throw std::logic_error(std::string("Use of an empty Ref (") + pointerType + ")");
}

}  // namespace engine
