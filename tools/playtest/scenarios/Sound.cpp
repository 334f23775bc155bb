// Listens to the game by measurement: renders every clip on its own, records whole levels as a player hears them,
// and holds the mix to what it must be. Every failed check is an error.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Synthesizer.h"
#include "playtest/Rig.h"
#include "playtest/scenarios/Scenarios.h"
#include "playtest/sound/ClipFigures.h"
#include "playtest/sound/LevelMix.h"

namespace playtest {
namespace {

constexpr float MostBuriedKill = 0.2f;     // of an enemy's deaths
constexpr float RarerBy = 4;               // a clip played this many times as often as another is not louder
constexpr float LoudnessTolerance = 0.5f;  // decibels, in that comparison
constexpr int FewestPlays = 10;            // to tell how often a clip plays
constexpr std::string_view Deaths[] = {"Sounds/Enemy/Die", "Sounds/Enemy/DieSmall"};  // the common ones
// The weapons of the heaviest battles: each throws a volley of long, loud hits.
constexpr ItemTypeEnum HeavyWeapons[] = {ItemTypeEnum::Dynamite, ItemTypeEnum::Missle, ItemTypeEnum::Molotov};
// What a player must hear, whatever else is playing.
constexpr std::string_view Cues[] = {
    "Sounds/Enemy/Die",
    "Sounds/Enemy/DieSmall",
    "Sounds/Enemy/DieHeavy",
    "Sounds/Enemy/DieBoss",
    "Sounds/Enemy/Attack",
    "Sounds/Enemy/AttackHeavy",
    "Sounds/Level/StageStart",
    "Sounds/Level/StageComplete",
    "Sounds/Level/LevelComplete",
    "Sounds/Level/LevelFail",
    "Sounds/SlotMachine/JackPotHit",
    "Items/CoinPurse/Sound/Hit",
    "Sounds/Chest",
    "Sounds/Merge",
    "Sounds/ButtonNegative",
    "Sounds/ButtonNeutral",
};

// One clip's measurements and what became of its plays. MeasureClips fills all but the faults,
// which FindFaults and RarityFaults add.
struct Row {
  ClipFigures figures;
  ClipPlays plays;
  // Of plays asked for, heard or not, in the levels that were not staged.
  double perMinute = 0;
  std::vector<std::string> faults;

  // A clip that was never heard counts as not buried, which also avoids a division by zero.
  float Buried() const { return plays.heard == 0 ? 0 : static_cast<float>(plays.buried) / plays.heard; }
  float TailRatio() const { return figures.TailRatio(); }
};

struct Check {
  std::string what;
  std::string figure;
  bool met = false;
};

std::filesystem::path WavOf(const std::filesystem::path& folder, const std::string& clip) {
  return folder / "clips" / (clip + ".wav");
}

// Renders and saves every clip, played or not, and adds up its plays over the levels. Staged
// battles count neither in the minutes nor in the plays: their volleys of one weapon would distort
// how often a clip is heard in ordinary play.
std::vector<Row> MeasureClips(const std::filesystem::path& folder, const std::vector<LevelMix>& levels) {
  double minutes = 0;
  for (const LevelMix& level : levels) minutes += level.staged ? 0 : level.seconds / 60;
  std::vector<Row> rows;
  for (const engine::AudioClip* clip : GameResources().All<engine::AudioClip>()) {
    // The reference holds for this pass only, as the next emplace_back may move the rows.
    Row& row = rows.emplace_back(Row{.figures = MeasureClip(*clip)});
    // Clip names contain slashes, so each may need folders of its own below "clips".
    std::filesystem::create_directories(WavOf(folder, clip->name).parent_path());
    platform::SaveWav(platform::Synthesize(*clip), WavOf(folder, clip->name));
    for (const LevelMix& level : levels) {
      if (level.staged) continue;
      const auto found = level.clips.find(clip->name);
      if (found == level.clips.end()) continue;
      row.plays.asked += found->second.asked;
      row.plays.heard += found->second.heard;
      row.plays.buried += found->second.buried;
    }
    // With nothing but staged battles there are no minutes, and every rate is 0.
    row.perMinute = minutes > 0 ? row.plays.asked / minutes : 0;
  }
  return rows;
}

// A clip played at least four times as often as another is not the louder of the two. A clip played fewer than ten
// times in the recording is left out: its rate is unknown.
std::vector<std::string> RarityFaults(std::vector<Row>& rows) {
  std::vector<std::string> faults;
  for (Row& often : rows) {
    for (const Row& seldom : rows) {
      // Both rates are over the same minutes, so a seldom clip with 10 plays is compared only with
      // clips of 40 or more. This also keeps a row from being compared with itself.
      if (seldom.plays.asked < FewestPlays || often.perMinute < RarerBy * seldom.perMinute) continue;
      // With the often clip at -20 dB, a seldom one at -20.4 dB passes, as -20 is not above -19.9;
      // one at -21 dB is a fault, as -20 is above -20.5.
      if (often.figures.loudness <= seldom.figures.loudness + LoudnessTolerance) continue;
      faults.push_back(fmt::format("{} ({:.1f} a minute, {:.1f} dB) is louder than {} ({:.2f} a minute, {:.1f} dB)",
                                   often.figures.name, often.perMinute, often.figures.loudness, seldom.figures.name,
                                   seldom.perMinute, seldom.figures.loudness));
      // One clip can be louder than several others but is marked once. Looking at the last fault
      // is enough, since nothing else is added to this row between two of its pairs.
      if (often.faults.empty() || often.faults.back() != "rarity") often.faults.emplace_back("rarity");
    }
  }
  return faults;
}

// Marks a row with short words for the table. They fail nothing by themselves: Judge decides that,
// from the same limits, so a limit changed here has to agree with the check there.
void FindFaults(Row& row) {
  const ClipFigures& figures = row.figures;
  if (IsTap(figures.name) && figures.seconds > LongestTap) row.faults.emplace_back("long");
  if (row.TailRatio() > MostTail) row.faults.emplace_back("tail");
  if (figures.bassShare > MostBass) row.faults.emplace_back("bass");
  // Counts every clip's plays over the unstaged levels together, while Judge looks at the two
  // common deaths in each level, staged battles included.
  if (row.Buried() > MostBuriedKill) row.faults.emplace_back("buried");
  // A clip is measured as rendered, before any limiter, so full scale itself is the bound.
  if (figures.peak >= 1) row.faults.emplace_back("clips");
  if (figures.clicks) row.faults.emplace_back("clicks");
}

void PrintTable(std::vector<Row>& rows) {
  // More faults come first, then the larger buried share; the sort is stable, so equal rows keep
  // the order in which the clips were listed. It reorders the caller's rows, so a reference to a
  // row taken earlier would name another clip afterwards.
  std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
    return std::pair(a.faults.size(), a.Buried()) > std::pair(b.faults.size(), b.Buried());
  });
  fmt::print("{:<34} {:>6} {:>5} {:>5} {:>6} {:>5} {:>5} {:>6} {:>5} {:>6}  {}\n", "clip, worst first", "length", "dry",
             "peak", "dB", "<150", ">10k", "a min", "plays", "buried", "faults");
  for (const Row& row : rows) {
    const ClipFigures& f = row.figures;
    fmt::print("{:<34} {:>6.2f} {:>5.2f} {:>5.2f} {:>6.1f} {:>4.0f}% {:>4.0f}% {:>6.1f} {:>5} {:>5.0f}%  {}\n", f.name,
               f.seconds, f.drySeconds, f.peak, f.loudness, 100 * f.bassShare, 100 * f.trebleShare, row.perMinute,
               row.plays.asked, 100 * row.Buried(), fmt::join(row.faults, " "));
  }
}

// Prints one level's figures for a person to read. Judge makes its own checks from the same
// LevelMix, so nothing here decides whether the run passes.
void PrintLevel(const LevelMix& level) {
  int plays = 0;
  for (const auto& [clip, counts] : level.clips) plays += counts.asked;
  fmt::print(
      "\n{} ({}, {:.0f} s, {} plays): peak {:.2f}; loudest 400 ms {:.1f} dB, {:.1f} dB with no jackpot; "
      "a jackpot alone {:.1f} dB\n",
      level.name, level.won ? "won" : "lost", level.seconds, plays, platform::MeasurePeak(level.samples), level.loudest,
      level.loudestWithout, level.jackpotAlone);
  fmt::print(
      "  the limiter cuts 1 dB or more in {:.1f}% of the sounding time, {:.1f} times a minute, by {:.1f} dB at most; "
      "the loudest 10 s {:.1f} dB; empty in battle for {:.1f} s at most; heard the longest: {}, {} plays, in {:.0f}% "
      "of the sounding time\n",
      100 * level.limiter.share, level.limiter.perMinute, level.limiter.deepest, level.loudestLong, level.longestEmpty,
      level.busiest.clip, level.busiest.plays, 100 * level.busiest.share);
  std::vector<std::string> cues;
  for (const std::string_view cue : Cues) {
    const auto found = level.clips.find(std::string(cue));
    // A cue that was not heard in this level is left out, so a missing name means no plays and not
    // that none was buried.
    if (found == level.clips.end() || found->second.heard == 0) continue;
    // Drops the first folder: "Sounds/Enemy/Die", buried 3 times in 40 plays heard, prints as
    // "Enemy/Die 3/40".
    cues.push_back(fmt::format("{} {}/{}", cue.substr(cue.find("/") + 1), found->second.buried, found->second.heard));
  }
  fmt::print("  cues buried: {}\n", fmt::join(cues, ", "));
  for (const LoudStretch& loud : level.louderThanJackpot) {
    fmt::print("  louder than a jackpot, with none: {:6.1f} s, {:.1f} dB: {}\n", loud.time, loud.loudness,
               fmt::join(loud.loudestClips, ", "));
  }
}

// The share of a clip's heard plays that were buried in one level. It is 0 if the clip was not
// heard, so a level without a given death passes the check on it.
float BuriedShare(const LevelMix& level, std::string_view clip) {
  const auto found = level.clips.find(std::string(clip));
  if (found == level.clips.end() || found->second.heard == 0) return 0;
  return static_cast<float>(found->second.buried) / found->second.heard;
}

// The row with the greatest measure, the first of them on a tie. `rows` must not be empty, as
// there would be no row to refer to, and it must outlive the reference that is returned.
template <typename Measure>
const Row& Most(const std::vector<Row>& rows, Measure measure) {
  return *std::ranges::max_element(rows, {}, measure);
}

// Turns the measurements into checks, each with the figure that decided it. Most checks look only
// at the worst clip: if that one is within the limit, all the others are too, and its name tells
// where to start when it is not.
std::vector<Check> Judge(const std::vector<Row>& rows, const std::vector<LevelMix>& levels,
                         const std::vector<std::string>& rarityFaults) {
  std::vector<Check> checks;
  std::vector<Row> taps;
  // Copies of the rows, kept until the end because `longest` refers into them. At least one tap
  // clip must be among the rows, or Most has nothing to choose from.
  std::ranges::copy_if(rows, std::back_inserter(taps), [](const Row& row) { return IsTap(row.figures.name); });
  const Row& longest = Most(taps, [](const Row& row) { return row.figures.seconds; });
  checks.push_back({"no tap longer than 0.3 s",
                    fmt::format("{:.2f} s, {}", longest.figures.seconds, longest.figures.name),
                    longest.figures.seconds <= LongestTap});
  const Row& tail = Most(rows, &Row::TailRatio);
  checks.push_back({"no clip mostly tail", fmt::format("{:.2f} times dry, {}", tail.TailRatio(), tail.figures.name),
                    tail.TailRatio() <= MostTail});
  // Staged battles are judged here like played levels, so each recording adds two checks of its
  // own.
  for (const LevelMix& level : levels) {
    checks.push_back({fmt::format("{}: no 400 ms without a jackpot louder than one", level.name),
                      fmt::format("{}", level.louderThanJackpot.size()), level.louderThanJackpot.empty()});
    // Picks the death with the greater share. With Die buried in 3 of 20 plays and DieSmall in 5
    // of 20, the figure reads "25%, Sounds/Enemy/DieSmall" and the check is missed. A share of
    // exactly 20% is missed as well.
    const auto most = std::ranges::max(Deaths, {}, [&](std::string_view death) { return BuriedShare(level, death); });
    const float buried = BuriedShare(level, most);
    checks.push_back({fmt::format("{}: no common death buried in 20% or more", level.name),
                      fmt::format("{:.0f}%, {}", 100 * buried, most), buried < MostBuriedKill});
  }
  const Row& bass = Most(rows, [](const Row& row) { return row.figures.bassShare; });
  checks.push_back({"no clip over 40% below 150 Hz",
                    fmt::format("{:.0f}%, {}", 100 * bass.figures.bassShare, bass.figures.name),
                    bass.figures.bassShare <= MostBass});
  const Row& peak = Most(rows, [](const Row& row) { return row.figures.peak; });
  float mixPeak = 0;
  for (const LevelMix& level : levels) mixPeak = std::max(mixPeak, platform::MeasurePeak(level.samples));
  // The clips are held to full scale, but the mix to the limiter's ceiling, with a margin of
  // 0.0001 for rounding. The mix's peak is the highest of all recordings.
  checks.push_back({"nothing clips", fmt::format("clips {:.2f}, mix {:.2f}", peak.figures.peak, mixPeak),
                    peak.figures.peak < 1 && mixPeak <= platform::Limiter::Ceiling + 1e-4f});
  const auto clicks = std::ranges::count_if(rows, [](const Row& row) { return row.figures.clicks; });
  checks.push_back({"no clip clicks", fmt::format("{}", clicks), clicks == 0});
  checks.push_back(
      {"loudness in order of rarity", fmt::format("{} pairs out of order", rarityFaults.size()), rarityFaults.empty()});
  return checks;
}

// Gives the report's single line: the main figures of each recording, then how many checks there
// were and how many were missed. Doubled braces are fmt's escape for a single one.
std::string Json(const std::vector<Check>& checks, const std::vector<LevelMix>& levels) {
  std::vector<std::string> entries;
  for (const LevelMix& level : levels) {
    entries.push_back(fmt::format(
        R"({{"name": "{}", "loud_stretches": {}, "death_buried": {:.3f}, "small_death_buried": {:.3f}, )"
        R"("loudest": {:.1f}, "loudest_without_jackpot": {:.1f}, "jackpot": {:.1f}, )"
        R"("loudest_10_s": {:.1f}, "limiter_cut_share": {:.3f}}})",
        level.name, level.louderThanJackpot.size(), BuriedShare(level, Deaths[0]), BuriedShare(level, Deaths[1]),
        level.loudest, level.loudestWithout, level.jackpotAlone, level.loudestLong, level.limiter.share));
  }
  const auto missed = std::ranges::count_if(checks, [](const Check& check) { return !check.met; });
  return fmt::format(R"({{"levels": [{}], "checks": {}, "missed": {}}})", fmt::join(entries, ", "), checks.size(),
                     missed);
}

}  // namespace

// Records first and measures afterwards, because a clip's rate and buried share come from the
// recordings. Files are written along the way, so a folder holds the levels already recorded even
// if a later step throws.
Report SoundScenario(const Options& options) {
  const std::filesystem::path folder = options.Text("out", "");
  if (folder.empty()) throw std::invalid_argument("Name a folder with --out");
  std::filesystem::create_directories(folder);
  std::vector<int> numbers = {10, 20};
  // One number given with --level replaces both default levels; empty text counts as none given.
  if (!options.Text("level", "").empty()) numbers = {options.Number("level", 1)};
  const std::string player = options.Text("player", "skilled");

  Report report;
  std::vector<LevelMix> levels;
  for (const int number : numbers) {
    // The reference is used before the next emplace_back, which may move the recordings.
    LevelMix& level = levels.emplace_back(RecordLevel(number, player, options.Seed()));
    platform::SaveWav(level.samples, folder / fmt::format("level-{}.wav", number));
  }
  std::vector<ItemTypeEnum> weapons(std::begin(HeavyWeapons), std::end(HeavyWeapons));
  // Without --battle, or with "all", every heavy weapon gets a battle. Another name is looked up
  // among all the item types, not just the heavy ones.
  if (const std::string battle = options.Text("battle", "all"); battle != "all") {
    const auto found = std::ranges::find(ItemTypeNames, battle);
    if (found == ItemTypeNames.end()) throw std::invalid_argument(fmt::format("There is no item {}", battle));
    // A name's position is taken as its enum value, so ItemTypeNames has to be in the order of
    // ItemTypeEnum.
    weapons = {static_cast<ItemTypeEnum>(found - ItemTypeNames.begin())};
  }
  for (const ItemTypeEnum weapon : weapons) {
    const LevelMix& level = levels.emplace_back(RecordHeavyBattle(weapon, options.Seed()));
    platform::SaveWav(level.samples, folder / fmt::format("battle-{}.wav", NameOf(weapon)));
  }
  for (const LevelMix& level : levels) {
    for (const std::string& error : level.errors) report.errors.push_back(fmt::format("{}: {}", level.name, error));
  }

  std::vector<Row> rows = MeasureClips(folder, levels);
  // Faults come before the table, which sorts by their number and prints them. RarityFaults needs
  // every row's rate and loudness, so it waits until MeasureClips has finished them all.
  for (Row& row : rows) FindFaults(row);
  const std::vector<std::string> rarityFaults = RarityFaults(rows);
  PrintTable(rows);
  for (const LevelMix& level : levels) PrintLevel(level);
  fmt::print(
      "\nLength and dry length in seconds; dB is the loudest 150 ms through a small speaker, of full scale, "
      "before the game's volume of 0.5; buried: of its plays, 6 dB or more under the other clips then.\n");
  for (const std::string& fault : rarityFaults) fmt::print("out of order: {}\n", fault);

  const std::vector<Check> checks = Judge(rows, levels, rarityFaults);
  fmt::print("\n");
  for (const Check& check : checks) {
    fmt::print("{:<6} {}: {}\n", check.met ? "met" : "MISSED", check.what, check.figure);
    // A missed check is printed and is also an error, so it fails the run as the game's own errors
    // do.
    if (!check.met) report.errors.push_back(fmt::format("missed: {} ({})", check.what, check.figure));
  }
  report.json = Json(checks, levels);
  return report;
}

}  // namespace playtest
