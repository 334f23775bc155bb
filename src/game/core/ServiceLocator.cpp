/*
 * Keeps one registry for each world and does the string-keyed work behind the header's templates.
 * The registry sits in an optional, so that one not yet created differs from an empty one;
 * Initialize has to run before Instance is used.
 */
#include "game/core/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace game {
namespace {

std::optional<ServiceLocator>& CurrentRegistry() { return World::Current().Get<std::optional<ServiceLocator>>(); }

}  // namespace

void ServiceLocator::Initialize() { CurrentRegistry().emplace(); }

ServiceLocator& ServiceLocator::Instance() {
  std::optional<ServiceLocator>& registry = CurrentRegistry();
  if (!registry) throw std::logic_error("There is no ServiceLocator before start-up");
  return *registry;
}

std::string ServiceLocator::ShortName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `free` as the deleter. It is null on
  // failure, and the raw name then serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // `game::IService` becomes `IService`. Interfaces of the same name in two namespaces would
  // therefore share a key.
  const std::size_t lastColon = name.rfind(':');
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

void ServiceLocator::Register(const std::string& key, std::shared_ptr<IService> service) {
  // The present entry is never overwritten; a refused service lives on only if someone else holds
  // it.
  if (_services.try_emplace(key, std::move(service)).second) return;
  Log::Error("Attempted to register service of type {} which is already registered with the ServiceLocator.", key);
}

IService* ServiceLocator::Resolve(const std::string& key) const {
  const auto found = _services.find(key);
  // The pointer does not own the service and is good while something keeps that service alive.
  if (found != _services.end()) return found->second.get();
  Log::Error("{} not registered with ServiceLocator", key);
  throw std::logic_error("");
}

void ServiceLocator::Unregister(const std::string& key) {
  if (_services.erase(key) > 0) return;
  Log::Error("Attempted to unregister service of type {} which is not registered with the ServiceLocator.", key);
}

}  // namespace game
