#include "content/assets/ItemDescription.h"

#include <map>

#include "content/kit/Prelude.h"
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

Values ValuesOf(const ItemLevelData& level) {
  using namespace SpecialPowerRules;
  const int power = level.stats.power;
  const float special = level.stats.specialPower.power;
  Values values{{"target", TargetPhrase(level.targetType)}};
  const auto add = [&](const char* name, auto number) { values[name] = fmt::format("{}", number); };
  add("power", power);
  add("chance", level.stats.specialPower.chance);
  add("special", special);
  add("count", static_cast<int>(special));
  switch (level.type) {
    case ItemTypeEnum::Axe: add("seconds", BleedTicks); break;
    case ItemTypeEnum::Shuriken: add("splash", power / 2); break;
    case ItemTypeEnum::Spear:
      add("splash", static_cast<int>(special * static_cast<float>(power)));
      add("radius", WhirlRadius(level.level));
      break;
    case ItemTypeEnum::Dynamite:
    case ItemTypeEnum::Missle: add("radius", ExplosionRadius(level.level)); break;
    case ItemTypeEnum::Molotov:
      add("seconds", BurnTicks);
      add("radius", BurnRadius(level.level));
      break;
    default: break;
  }
  return values;
}

}  // namespace

std::string DescribeItem(const DataNode& pattern, const ItemLevelData& level) {
  const Values values = ValuesOf(level);
  std::string text = pattern.Text();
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
