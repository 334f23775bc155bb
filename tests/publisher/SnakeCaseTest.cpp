/*
 * Pins down how event keys are turned into snake case by a table of keys and results.
 */
#include <gtest/gtest.h>

#include "publisher/SnakeCase.h"

namespace VantoStudios::Suite::Analytics {

TEST(SnakeCaseTest, PartsWordsAtCapitalsAndSeparators) {
  // A run of capitals stays one word up to the capital that begins the next, as in http_code. A
  // capital after a digit starts none, and separators at the ends vanish while several in a row
  // give one underscore.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"timeInApp", "time_in_app"},
      {"levelCollection1", "level_collection1"},
      {"userXP", "user_xp"},
      {"user_global_level", "user_global_level"},
      {"LevelNum", "level_num"},
      {"HTTPCode", "http_code"},
      {"level2Boss", "level2boss"},
      {"user_Level", "user_level"},
      {" two - Words 3!", "two_words_3"},
      {"a _ b", "a_b"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(ToSnakeCase(key), expected);
}

}  // namespace VantoStudios::Suite::Analytics
