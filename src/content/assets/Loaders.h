// Reads the assets folder into resources. Each loader throws DataError for a bad or missing file.
#pragma once

#include <filesystem>

#include "engine/scene/Resources.h"

namespace content {

class DataNode;

// All of the below, in an order in which each finds what it refers to, once every file that the program was built
// with is there.
engine::Resources LoadResources(const std::filesystem::path& assets);

// The palette's colours become resources of type Color, by their names.
void LoadPalette(const std::filesystem::path& assets, engine::Resources& resources);
void LoadSprites(const std::filesystem::path& assets, engine::Resources& resources);

void LoadAdSettings(const std::filesystem::path& assets, engine::Resources& resources);

void LoadSounds(const std::filesystem::path& assets, engine::Resources& resources);

void LoadModels(const std::filesystem::path& assets, engine::Resources& resources);

// Needs the palette and the sprites.
void LoadEffects(const std::filesystem::path& assets, engine::Resources& resources);

}  // namespace content
