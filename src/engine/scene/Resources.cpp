/*
 * Keeps one shelf of assets per type, so a path must be unique only within its type. The templates
 * in the header cast the untyped pointers back.
 */
#include "engine/scene/Resources.h"

#include <stdexcept>

namespace engine {

const void* Resources::Add(std::type_index type, std::string path, std::shared_ptr<const void> asset) {
  // emplace leaves an existing entry alone, so after a duplicate throws, the first asset stays.
  const auto [entry, isNew] = _shelves[type].emplace(std::move(path), std::move(asset));
  if (!isNew) throw std::logic_error("Two resources are named \"" + entry->first + "\"");
  return entry->second.get();
}

const void* Resources::Find(std::type_index type, std::string_view path) const {
  const Shelf& shelf = ShelfOf(type);
  const auto found = shelf.find(path);
  return found != shelf.end() ? found->second.get() : nullptr;
}

const Resources::Shelf& Resources::ShelfOf(std::type_index type) const {
  // A type without assets gets this shared shelf, so lookups never insert into _shelves.
  static const Shelf empty;
  const auto found = _shelves.find(type);
  return found != _shelves.end() ? found->second : empty;
}

void Resources::ThrowMissing(std::string_view path) {
  throw std::out_of_range("Missing resource \"" + std::string(path) + "\"");
}

}  // namespace engine
