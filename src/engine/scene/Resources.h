// The packaged assets, by type and path. Filled once, then shared, unchanged, by any number of worlds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Resources {
 public:
  // Throws std::logic_error if the path is taken by another T. The asset never moves again.
  template <class T>
  const T& Add(std::string path, T asset) {
    return *static_cast<const T*>(Add(typeid(T), std::move(path), std::make_shared<const T>(std::move(asset))));
  }

  // Null when there is no such asset.
  template <class T>
  const T* Find(std::string_view path) const {
    return static_cast<const T*>(Find(typeid(T), path));
  }

  // Throws std::out_of_range, naming the path, when there is no such asset.
  template <class T>
  const T& Get(std::string_view path) const {
    const T* asset = Find<T>(path);
    if (asset == nullptr) ThrowMissing(path);
    return *asset;
  }

  // Ordered by path.
  template <class T>
  std::vector<const T*> All() const {
    std::vector<const T*> assets;
    for (const auto& [path, asset] : ShelfOf(typeid(T))) assets.push_back(static_cast<const T*>(asset.get()));
    return assets;
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  const void* Add(std::type_index type, std::string path, std::shared_ptr<const void> asset);
  const void* Find(std::type_index type, std::string_view path) const;
  const Shelf& ShelfOf(std::type_index type) const;
  [[noreturn]] static void ThrowMissing(std::string_view path);

  std::map<std::type_index, Shelf> _shelves;
};

}  // namespace engine
