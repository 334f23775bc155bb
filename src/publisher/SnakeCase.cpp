/*
 * Rewrites a key in one pass, one character at a time, remembering only the category of the last
 * one to decide where a word begins.
 */
#include "publisher/SnakeCase.h"

namespace VantoStudios::Suite::Analytics {
namespace {

// None stands for an underscore and for the start of the key: after either, no further underscore
// is needed.
enum class Category { None, Upper, Lower, Digit, Separator };

Category CategoryOf(char c) {
  if (c >= 'A' && c <= 'Z') return Category::Upper;
  if (c >= 'a' && c <= 'z') return Category::Lower;
  if (c >= '0' && c <= '9') return Category::Digit;
  return c == '_' ? Category::None : Category::Separator;
}

}  // namespace

std::string ToSnakeCase(std::string_view key) {
  using enum Category;
  std::string result;
  Category last = None;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const Category category = CategoryOf(key[i]);
    if (category == Separator) {
      // Only noted here; the underscore waits for the next word, so "a--b" gives "a_b" and
      // separators at either end leave nothing.
      if (last != None) last = Separator;
      continue;
    }
    // In a run of capitals, the last one begins the next word: "HTTPCode".
    const bool lowerFollows = i + 1 < key.size() && CategoryOf(key[i + 1]) == Lower;
    // In "HTTPCode" only the C qualifies, being followed by a small letter, which gives
    // "http_code". A capital after a digit begins no word.
    const bool capitalBeginsWord = category == Upper && (last == Lower || (last == Upper && lowerFollows));
    if (capitalBeginsWord || (last == Separator && category != None)) result += '_';
    result += category == Upper ? static_cast<char>(key[i] - 'A' + 'a') : key[i];
    last = category;
  }
  return result;
}

}  // namespace VantoStudios::Suite::Analytics
