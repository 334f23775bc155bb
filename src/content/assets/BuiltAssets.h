// The files of the assets folder that the program was built with, as paths relative to it.
#pragma once

#include <span>
#include <string_view>

namespace content {

std::span<const std::string_view> BuiltAssets();

}  // namespace content
