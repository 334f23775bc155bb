/*
 * Reads the arguments as pairs into a map, then turns them into text or numbers when a scenario
 * asks for them. An unknown name or a missing value throws at once, a bad number only when it is
 * read.
 */
#include "playtest/scenarios/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace playtest {

Options::Options(std::span<const std::string> arguments, std::string_view usage) {
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    // The space keeps a prefix from matching: "--min" is not found in "--minutes N". So `usage`
    // needs a space after each name.
    const bool isKnown =
        name == "--seed" || (name.starts_with("--") && usage.find(name + ' ') != std::string_view::npos);
    if (!isKnown) throw std::invalid_argument(fmt::format("Unknown option {}", name));
    if (i + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", name));
    _values[name.substr(2)] = arguments[i + 1];
  }
}

std::string Options::Text(const std::string& name, std::string fallback) const {
  const auto found = _values.find(name);
  if (found == _values.end()) return fallback;
  return found->second;
}

int Options::Number(const std::string& name, int fallback, int least) const {
  const std::string text = Text(name, std::to_string(fallback));
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Rejects "12x", empty text and overflow, and holds the fallback to `least` too.
  if (error != std::errc() || stop != end || number < least) {
    throw std::invalid_argument(fmt::format("--{} needs a whole number, {} or more, not \"{}\"", name, least, text));
  }
  return number;
}

}  // namespace playtest
