// Plays every level many times, on several threads, and tabulates how it went.
#include <fmt/format.h>

#include <atomic>
#include <ctime>
#include <map>
#include <thread>

#include "playtest/LevelPlay.h"
#include "playtest/scenarios/Scenarios.h"

namespace playtest {
namespace {

struct Run {
  int level = 1;
  std::uint64_t seed = 0;
  LevelResult result;
  std::vector<std::string> errors;
};

void Play(Run& run, const std::string& playerName) {
  Rig rig;
  rig.options.seed = run.seed;
  try {
    run.result = PlayLevel(rig, *MakePlayer(playerName, rig), run.level);
  } catch (const std::exception& error) {
    rig.errors.emplace_back(error.what());
  }
  rig.Close();
  for (const std::string& error : rig.errors) {
    run.errors.push_back(fmt::format("--level {} --seed {}: {}", run.level, run.seed, error));
  }
}

void PlayAll(std::vector<Run>& runs, const std::string& playerName, int threadCount) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> threads(threadCount);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (std::size_t run = next++; run < runs.size(); run = next++) Play(runs[run], playerName);
    });
  }
}

// Prints a row of the table, and gives it as JSON. Minutes and the wall's health are the means of the runs won; the
// waves on which runs were lost follow, with how many were lost on each, and then the damage that the wall took in each
// wave, the mean of all the runs that played it.
std::string Summarise(std::span<const Run> runs) {
  int wins = 0;
  double minutes = 0;
  double wall = 0;
  std::map<int, int> lostOn;
  std::vector<double> damage;  // The wall's, by wave: the sum, and then the mean of the runs that played it.
  std::vector<int> played;
  for (const Run& run : runs) {
    float before = PlayerController::MaximumHealth;
    for (std::size_t wave = 0; wave < run.result.wallByWave.size(); ++wave) {
      if (wave == damage.size()) {
        damage.push_back(0);
        played.push_back(0);
      }
      damage[wave] += before - run.result.wallByWave[wave];
      ++played[wave];
      before = run.result.wallByWave[wave];
    }
    if (!run.result.won) {
      ++lostOn[run.result.waves + 1];
      continue;
    }
    ++wins;
    minutes += run.result.seconds / 60;
    wall += run.result.wallHealth;
  }
  minutes /= std::max(wins, 1);
  wall /= std::max(wins, 1);
  const double winRate = wins / static_cast<double>(runs.size());
  for (std::size_t wave = 0; wave < damage.size(); ++wave) damage[wave] /= played[wave];
  std::vector<std::string> losses;
  std::vector<std::string> lossesInJson;
  for (const auto& [wave, count] : lostOn) {
    losses.push_back(fmt::format("{}:{}", wave, count));
    lossesInJson.push_back(fmt::format(R"("{}": {})", wave, count));
  }
  fmt::print("{:5} {:4.0f}% {:8.1f} {:5.0f}  {:<24} {:.0f}\n", runs.front().level, 100 * winRate, minutes, wall,
             fmt::format("{}", fmt::join(losses, " ")), fmt::join(damage, " "));
  return fmt::format(
      R"({{"level": {}, "win_rate": {:.3f}, "minutes": {:.2f}, "wall": {:.0f}, "lost_on": {{{}}}, "wall_damage": [{:.1f}]}})",
      runs.front().level, winRate, minutes, wall, fmt::join(lossesInJson, ", "), fmt::join(damage, ", "));
}

}  // namespace

Report CampaignScenario(const Options& options) {
  const std::string playerName = options.Text("player", "skilled");
  const int runsPerLevel = options.Number("runs", 20);
  const int threadCount = options.Number("threads", std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  {
    Rig rig;
    MakePlayer(playerName, rig);  // Refuses a wrong name once, and not in every run.
  }

  // Each run's seed is one that the level scenario accepts, so that it can be played again alone.
  Random seeds(options.Seed());
  std::vector<Run> runs;
  for (int level = 1; level <= LevelCount(GameResources()); ++level) {
    for (int i = 0; i < runsPerLevel; ++i) runs.push_back({level, seeds.NextBits() >> 33U, {}, {}});
  }
  const std::clock_t start = std::clock();
  PlayAll(runs, playerName, threadCount);
  const double coreSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

  fmt::print("level   won  minutes  wall  lost on wave:runs        the wall's damage by wave\n");
  std::vector<std::string> rows;
  for (auto first = runs.begin(); first != runs.end(); first += runsPerLevel)
    rows.push_back(Summarise({first, first + runsPerLevel}));

  Report report;
  double gameSeconds = 0;
  double thrown = 0;
  double stopped = 0;
  for (const Run& run : runs) {
    gameSeconds += run.result.seconds;
    thrown += run.result.projectiles.thrown;
    stopped += run.result.projectiles.stopped;
    report.errors.insert(report.errors.end(), run.errors.begin(), run.errors.end());
  }
  report.json = fmt::format(R"({{"levels": [{}], "stopped_projectiles": {:.4f}, "speed": {:.0f}}})",
                            fmt::join(rows, ", "), stopped / std::max(thrown, 1.0), gameSeconds / coreSeconds);
  return report;
}

}  // namespace playtest
