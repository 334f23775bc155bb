/*
 * Fills the {name} places in an item's text with figures for one level of that item. DescribeItem
 * first has ValuesOf work out the names on offer, some shared by all types and some tied to one,
 * and then replaces the places from left to right. A name the type does not offer, or a brace left
 * open, throws DataError through the pattern node.
 */
#include "content/assets/ItemDescription.h"

#include <cmath>
#include <map>

#include "content/kit/Prelude.h"
#include "content/scenes/Wall.h"
#include "game/data/RunLimits.h"
#include "game/data/SpecialPowerRules.h"

namespace content {
namespace {

using Values = std::map<std::string, std::string>;

std::string TargetPhrase(TargetTypeEnum target) {
  switch (target) {
    case TargetTypeEnum::Self: return "the wall";
    case TargetTypeEnum::Economy: return "your coins";
    case TargetTypeEnum::Random: return "a random enemy";
    case TargetTypeEnum::Closest: return "the closest enemy";
    case TargetTypeEnum::Ranged: return "the first enemy, or a closer ranged one";
    case TargetTypeEnum::TotalHealthHighest: return "the toughest enemy";
    case TargetTypeEnum::TotalHealthLowest: return "the frailest enemy";
    case TargetTypeEnum::CurrentHealthHighest: return "the healthiest enemy";
    case TargetTypeEnum::CurrentHealthLowest: return "the weakest enemy";
  }
  return {};
}

// A player sees no units on the field, but always sees the wall: an area is told by how much of it it would cover.
std::string WidthPhrase(float radius) {
  static constexpr std::pair<float, const char*> Shares[] = {
      {1 / 5.0f, "a fifth"}, {1 / 4.0f, "a quarter"},  {1 / 3.0f, "a third"},       {2 / 5.0f, "two fifths"},
      {1 / 2.0f, "half"},    {2 / 3.0f, "two thirds"}, {3 / 4.0f, "three quarters"}};
  const float share = 2 * radius / WallWidth;
  // 0.875 lies halfway between three quarters and the full width, and 1.125 as far beyond it.
  // Below that the nearest share wins: 0.7 is 0.03 from two thirds and 0.05 from three quarters,
  // so it reads "two thirds".
  if (share >= 0.875f) return share <= 1.125f ? "as wide as the wall" : "wider than the wall";
  const auto nearest =
      std::ranges::min_element(Shares, {}, [share](const auto& s) { return std::abs(s.first - share); });
  return fmt::format("{} as wide as the wall", nearest->second);
}

Values ValuesOf(const ItemLevelData& level) {
  using namespace SpecialPowerRules;
  const int power = level.stats.power;
  const float special = level.stats.specialPower.power;
  Values values{{"target", TargetPhrase(level.targetType)}};
  const auto add = [&](const char* name, auto number) { values[name] = fmt::format("{}", number); };
  add("power", power);
  add("chance", level.stats.specialPower.chance);
  add("special", special);
  // The cast drops the fraction: 2.5 gives "2.5" for `special` and "2" here.
  add("count", static_cast<int>(special));
  switch (level.type) {
    case ItemTypeEnum::Axe: add("seconds", BleedTicks); break;
    // Whole-number division: a power of 5 gives 2.
    case ItemTypeEnum::Shuriken: add("splash", power / 2); break;
    case ItemTypeEnum::Spear:
      // Cut down, not rounded: 0.5 of a power of 5 gives 2.
      add("splash", static_cast<int>(special * static_cast<float>(power)));
      values["width"] = WidthPhrase(WhirlRadius(level.level));
      break;
    case ItemTypeEnum::Dynamite:
    case ItemTypeEnum::Missle: values["width"] = WidthPhrase(ExplosionRadius(level.level)); break;
    case ItemTypeEnum::Molotov:
      add("seconds", BurnTicks);
      values["width"] = WidthPhrase(BurnRadius(level.level));
      break;
    case ItemTypeEnum::HealthPotion:
      // The power is taken as a percentage of the wall's full health, so 25 gives a quarter of it,
      // rounded.
      add("heal", std::lround(static_cast<float>(power) / 100 * RunLimits::WallHealth));
      add("full", RunLimits::WallHealth);
      break;
    default: break;
  }
  return values;
}

}  // namespace

std::string DescribeItem(const DataNode& pattern, const ItemLevelData& level) {
  const Values values = ValuesOf(level);
  std::string text = pattern.Text();
  // The search goes on from where the last value was put in, whatever its length. No value holds a
  // brace, so none is expanded twice.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) pattern.Fail("a { is not closed");
    const std::string name = text.substr(open + 1, close - open - 1);
    const auto value = values.find(name);
    if (value == values.end()) pattern.Fail(fmt::format("{} has no {{{}}}", NameOf(level.type), name));
    text.replace(open, close - open + 1, value->second);
  }
  return text;
}

}  // namespace content
