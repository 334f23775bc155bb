// The registry through which every component reaches a service, by the service's interface.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/core/Prelude.h"

namespace game {

// Marks an interface that can be registered.
class IService : public Object {};

// A service's key is its interface's name without the namespace. The registry keeps its services alive.
class ServiceLocator {
 public:
  // Puts an empty registry in place of the world's present one.
  static void Initialize();
  // Throws std::logic_error before Initialize.
  static ServiceLocator& Instance();

  // If the key is taken, logs an error and keeps the service that is there.
  template <std::derived_from<IService> T>
  void Register(std::type_identity_t<std::shared_ptr<T>> service) {
    Register(KeyOf<T>(), std::move(service));
  }

  // For an absent key, logs an error and throws std::logic_error. Throws std::bad_cast if the entry is no T.
  template <std::derived_from<IService> T>
  Ref<T> Resolve() const {
    IService* service = Resolve(KeyOf<T>());
    return service != nullptr ? Ref<T>(dynamic_cast<T&>(*service)) : Ref<T>();
  }

  template <std::derived_from<IService> T>
  void Unregister() {
    Unregister(KeyOf<T>());
  }

 private:
  template <class T>
  static const std::string& KeyOf() {
    static const std::string key = ShortName(typeid(T));
    return key;
  }
  static std::string ShortName(const std::type_info& type);

  void Register(const std::string& key, std::shared_ptr<IService> service);
  IService* Resolve(const std::string& key) const;
  void Unregister(const std::string& key);

  std::map<std::string, std::shared_ptr<IService>> _services;
};

template <class T>
Ref<T> Resolve() {
  return ServiceLocator::Instance().Resolve<T>();
}

}  // namespace game
