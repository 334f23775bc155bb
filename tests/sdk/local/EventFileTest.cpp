/*
 * Runs the game's rig in a scratch folder and checks the files and errors that its events leave
 * there. The first test sends events through the game's own analytics, the others append to an
 * EventFile directly. Expected errors are removed with TakeErrors, since those left over fail the
 * test at TearDown.
 */
#include "game/services/analytics/AnalyticsExtensions.h"
#include "platform/storage/ScratchFolder.h"
#include "platform/storage/UnreadPipe.h"
#include "sdk/local/EventFile.h"
#include "support/GameTest.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class EventFileTest : public game::GameTest {
 protected:
  platform::ScratchFolder folder;
};

TEST_F(EventFileTest, TheStandInsAppendALineForEachEventAcrossRuns) {
  options.dataFolder = folder.path / "data";
  options.setUpSdks = [](Sdks& sdks) { sdks.secondAnalytics->RecordCustomEvent("BeforeStart", {}); };
  // The second name has quotes and a line break, which must be escaped for the event to stay on
  // one line.
  for (const char* name : {"first", "\"second\"\n"}) {
    devices.wallClock.utcSeconds = 1000;
    StartWith([name] { game::AnalyticsExtensions::Fire(game::FeatureUnlockedEventArgs{name, "z"}, {{"a", 1}}); });
    Run(0.1f);
  }
  EXPECT_EQ(folder.Read("data/analytics.jsonl"),
            R"({"time":1000,"event":"FeatureUnlocked","parameters":{"FeatureName":"first","FeatureType":"z","a":"1"}}
{"time":1000,"event":"FeatureUnlocked","parameters":{"FeatureName":"\"second\"\n","FeatureType":"z","a":"1"}}
)");
  EXPECT_THAT(folder.Read("data/attribution.jsonl"),
              StartsWith(R"({"time":1000,"event":"custom_event","parameters":{"evName":"feature_unlocked",)"));
}

TEST_F(EventFileTest, AFullFileMakesWayForANewOne) {
  StartWith([] {});
  // A line takes 48 bytes with its line break, so two take 96 and a third would make 144. Event 3
  // therefore starts a new file, and so does event 5, which replaces the old file that held 1 and
  // 2.
  const EventFile file(folder.path, "events", 110);  // Room for two lines.
  for (const char* name : {"1", "2", "3", "4", "5"}) file.Append(name, {});
  const auto line = [](int n) {
    return fmt::format(R"({{"time":1800000000,"event":"{}","parameters":{{}}}})", n) + '\n';
  };
  EXPECT_EQ(folder.Read("events.old"), line(3) + line(4));
  EXPECT_EQ(folder.Read("events"), line(5));
}

TEST_F(EventFileTest, AFailedWriteIsOnlyLogged) {
  StartWith([] {});
  folder.Write("taken", "a file where the folder should be");
  EventFile(folder.path / "taken", "events").Append("a", {});
  // /dev/full can be opened, but a write to it fails for lack of space.
  EventFile("/dev", "full").Append("a", {});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("taken/events"), StartsWith("Cannot write /dev/full")));
}

TEST_F(EventFileTest, ANamedPipeThatNoOneReadsDoesNotHoldTheGameUp) {
  StartWith([] {});
  // Opening a pipe for writing normally blocks until someone opens it for reading.
  platform::UnreadPipe pipe(folder.path / "events");
  EventFile(folder.path, "events").Append("a", {});
  EXPECT_FALSE(pipe.KeptAWriterWaiting());
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot write " + pipe.path.string())));
}

TEST_F(EventFileTest, ALineCutShortIsEndedBeforeTheNextEvent) {
  StartWith([] {});
  const std::string cut = R"({"time":1800000000,"event":"cut","param)";
  folder.Write("events", cut);
  EventFile(folder.path, "events").Append("next", {});
  EXPECT_EQ(folder.Read("events"), cut + "\n" + R"({"time":1800000000,"event":"next","parameters":{}})" + "\n");
}

}  // namespace
}  // namespace sdk
