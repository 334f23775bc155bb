// The "--name value" pairs that follow a scenario's name on the command line.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace playtest {

// Whatever is wrong with them is thrown as std::invalid_argument.
class Options {
 public:
  // Besides --seed, only the options that `usage` mentions are accepted.
  Options(std::span<const std::string> arguments, std::string_view usage);

  // Names come without their dashes.
  std::string Text(const std::string& name, std::string fallback) const;
  int Number(const std::string& name, int fallback, int least = 1) const;
  std::uint64_t Seed() const { return static_cast<std::uint64_t>(Number("seed", 1, 0)); }

 private:
  std::map<std::string, std::string> _values;
};

}  // namespace playtest
