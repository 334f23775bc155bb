/*
 * Tests how JSON text becomes a DataNode and how its errors read: repeated keys, unprintable
 * bytes, files that cannot be read. The last test parses fractions while a second thread switches
 * the process between the "C" locale and one with a decimal comma, which LocaleWithAComma finds or
 * makes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "content/assets/DataNode.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataNodeTest, RefusesAKeyGivenTwiceInOneObject) {
  // The key "b" occurs four times here, but each time in another object, so this parses and leaves
  // the members a, c and d.
  EXPECT_EQ(DataNode::Parse(R"({"a": {"b": 1}, "c": {"b": 2}, "d": [{"b": 3}, {"b": 4}]})", "x.json").Members().size(),
            3U);
  // The repeat is found with another key in between, and also inside an object within an array.
  for (const char* text : {R"({"a": 1, "b": 2, "a": 3})", R"({"a": [{"b": 1}, {"a": 2, "a": 3}]})"}) {
    EXPECT_THAT([&] { DataNode::Parse(text, "levels.json"); },
                ThrowsMessage<DataError>(testing::StrEq(R"(levels.json: the key "a" is given twice)")))
        << text;
  }
}

TEST(DataNodeTest, AnErrorIsOneLineOfPrintableText) {
  // The bad byte must appear spelled out as a backslash, an x and two digits, while valid letters
  // beyond ASCII come through unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"a\": \xff\xfe\x01}", R"(\xff)"},
      {"{\"a\": tru\x07}", "tru"},
      {"{\"\xc3\xa9t\xc3\xa9\": 1,\n \"\xc3\xa9t\xc3\xa9\": 2}", "\"\xc3\xa9t\xc3\xa9\" is given twice"},
  };
  for (const auto& [text, shown] : cases) {
    try {
      DataNode::Parse(text, "items.json");
      // Reached only when Parse did not throw.
      ADD_FAILURE() << text;
    } catch (const DataError& error) {
      const std::string line = error.what();
      EXPECT_THAT(line, HasSubstr(shown));
      EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return c == '\n' || c == '\x01' || c == '\x07'; })) << line;
      EXPECT_EQ(line.find('\xff'), std::string::npos) << line;
    }
  }
  EXPECT_THAT([] { DataNode::Parse(R"({"a": 1})", "a.json")["a"].Fail("one\ntwo"); },
              ThrowsMessage<DataError>(testing::StrEq("a.json: a: one two")));
}

TEST(DataNodeTest, AFolderInPlaceOfAFileCannotBeRead) {
  // On Linux a folder can be opened like a file and fails only when read, so it needs a check
  // apart from the absent file's.
  const std::filesystem::path folder = testing::TempDir();
  EXPECT_THAT([&] { DataNode::Read(folder); },
              ThrowsMessage<DataError>(testing::StrEq(folder.string() + ": cannot be read")));
  EXPECT_THAT([&] { DataNode::Read(folder / "absent.json"); }, ThrowsMessage<DataError>(HasSubstr(": cannot be read")));
}

// A locale that writes fractions with a comma: one that is installed or, where none is, one made for the test where the
// machine can make it, which is removed again.
class LocaleWithAComma {
 public:
  LocaleWithAComma() {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"}) {
      if (Exists(name)) {
        _name = name;
        return;
      }
    }
    // The process id keeps test processes that run side by side from sharing a folder, which the
    // first to finish would remove.
    _made = std::filesystem::path(testing::TempDir()) / ("comma-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(_made);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (_made / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // Leaves the name null, so the test is skipped and does not fail.
    if (std::system(make.c_str()) != 0) return;
    // The C library looks here for locales by folder name, so the folder made above can be set as
    // "de_DE.UTF-8".
    setenv("LOCPATH", _made.c_str(), 1);
    if (Exists("de_DE.UTF-8")) _name = "de_DE.UTF-8";
  }
  // A copy's destructor would remove the folder while the other object still relied on it.
  LocaleWithAComma(const LocaleWithAComma&) = delete;
  LocaleWithAComma& operator=(const LocaleWithAComma&) = delete;
  ~LocaleWithAComma() {
    // Empty when an installed locale was found, and then there is nothing to undo.
    if (_made.empty()) return;
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(_made, ignored);
  }

  // Null where there is none.
  const char* Name() const { return _name; }

 private:
  static bool Exists(const char* name) {
    // setlocale returns null for a locale it cannot set. "C" is put back afterwards, so the search
    // leaves no other locale behind.
    const bool isThere = std::setlocale(LC_ALL, name) != nullptr;
    std::setlocale(LC_ALL, "C");
    return isThere;
  }

  const char* _name = nullptr;
  std::filesystem::path _made;
};

// SDL sets the player's own locale for a moment as it opens the display, while the assets load on another thread.
TEST(DataNodeTest, ReadsFractionsWithAPointWhileAnotherThreadChangesTheLocale) {
  // Declared before the thread, so it is destroyed after it and the locale lasts as long as it is
  // used.
  const LocaleWithAComma locale;
  const char* withComma = locale.Name();
  if (withComma == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed, and none can be made";

  std::atomic<bool> done = false;
  std::jthread changer([&] {
    while (!done) {
      std::setlocale(LC_ALL, withComma);
      std::setlocale(LC_ALL, "C");
    }
  });
  // Counted, so that a failure gives one number and not thousands of messages.
  int wrong = 0;
  for (int i = 0; i < 20'000; ++i) {
    // A reader that followed the comma locale would stop at the point and take 0.35 for 0.
    const DataNode node = DataNode::Parse(R"({"decay": 0.35, "gain": [1.25, 2.5e-1]})", "clips.json");
    wrong += node["decay"].Float() != 0.35f || node["gain"].Elements()[0].Float() != 1.25f ||
             node["gain"].Elements()[1].Float() != 0.25f;
  }
  // The thread watches this flag alone, so without it the join would wait for ever.
  done = true;
  changer.join();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace content
