#include "playtest/players/Appraisal.h"

#include <algorithm>
#include <cmath>

#include "game/board/SpinOutcome.h"
#include "game/data/SpecialPowerRules.h"

namespace playtest {
namespace {

constexpr int JackpotLength = 3;
// The machine forces a jackpot about this often, when one is possible.
constexpr float ForcedJackpotRate = 0.06f;
constexpr float DudsRolledAgain = 0.85f;
// A drag that gains less than this share is not worth making.
constexpr float LeastGain = 0.002f;

using PerColumn = std::array<float, RunLimits::Columns>;

// The other enemies that an area of this radius usually catches.
float Bystanders(float radius) { return radius * radius / 160; }

// The mean number of projectiles that an item throws when it stops on a row, where `chances` are those of its kind
// stopping on that row in each of the other columns.
float MeanProjectiles(const PerColumn& chances, int ownColumn) {
  std::array<float, RunLimits::Columns + 1> ofLength{0, 1};
  for (int column = 0; column < RunLimits::Columns; ++column) {
    if (column == ownColumn || chances[column] == 0) continue;
    for (int length = RunLimits::Columns; length > 0; --length) {
      ofLength[length] += (ofLength[length - 1] - ofLength[length]) * chances[column];
    }
  }
  float mean = 1;
  for (int length = JackpotLength; length <= RunLimits::Columns; ++length) {
    mean += ofLength[length] * static_cast<float>(length - 1);
  }
  return mean;
}

int ColumnsWithAny(const PerColumn& chances) {
  return static_cast<int>(std::ranges::count_if(chances, [](float chance) { return chance > 0; }));
}

// A merge inside the machine is judged together with the tray item that can then take the freed slot.
float WorthAfter(Layout layout, Move move, const Outlook& outlook) {
  const bool freesSlot = !move.from.IsTray() && layout.At(move.from).MergesWith(layout.At(move.to));
  const bool wasFull = freesSlot && layout.FreeSlots().empty();
  layout.Apply(move);
  float worth = WorthOf(layout, outlook);
  if (!wasFull) return worth;
  for (const Place item : layout.TrayItems()) {
    layout.At(move.from) = layout.At(item);
    worth = std::max(worth, WorthOf(layout, outlook));
  }
  return worth;
}

std::optional<Move> BestOf(const std::vector<Place>& items, const std::vector<Place>& slots, const Layout& layout,
                           const Outlook& outlook) {
  std::optional<Move> best;
  float bestWorth = WorthOf(layout, outlook) * (1 + LeastGain);
  for (const Place from : items) {
    for (const Place to : slots) {
      if (from == to) continue;
      const float worth = WorthAfter(layout, {from, to}, outlook);
      if (worth <= bestWorth * (1 + 1e-4f)) continue;  // Rounding must not choose between equal moves.
      best = {from, to};
      bestWorth = worth;
    }
  }
  return best;
}

std::optional<Move> MergeOnTray(const Layout& layout) {
  for (const Place from : layout.TrayItems()) {
    for (const Place to : layout.TrayItems()) {
      if (from != to && layout.At(from).MergesWith(layout.At(to))) return Move{from, to};
    }
  }
  return std::nullopt;
}

}  // namespace

float WorthOf(const ItemLevelData& item, const Outlook& outlook) {
  using namespace SpecialPowerRules;
  const auto power = static_cast<float>(item.stats.power);
  const float chance = static_cast<float>(item.stats.specialPower.chance) / 100;
  const float special = item.stats.specialPower.power;
  const float healing = 1.1f - outlook.wallHealth * 0.65f;  // What a point of the wall's health is worth.

  switch (item.type) {
    case ItemTypeEnum::Sword: return power * (1 + chance * 0.8f);
    case ItemTypeEnum::Axe: return power + chance * special * BleedTicks * 0.8f;
    case ItemTypeEnum::Bow: return power * special;
    case ItemTypeEnum::CrossBow: return power * (1 + chance * 0.2f);
    case ItemTypeEnum::Shuriken: return power * (1 + chance * special * 0.4f);
    case ItemTypeEnum::Spear: return power * (1 + chance * special * Bystanders(WhirlRadius(item.level)));
    case ItemTypeEnum::Dagger: return power * (1 + chance * special / 100 * healing);
    case ItemTypeEnum::Dynamite:
    case ItemTypeEnum::Missle: return power * (1 + chance * Bystanders(ExplosionRadius(item.level)));
    case ItemTypeEnum::Molotov: return chance * power * BurnTicks * 0.6f * (1 + Bystanders(BurnRadius(item.level)));
    case ItemTypeEnum::Baseball: return power * (1 + chance * special * 0.15f);
    case ItemTypeEnum::SnowBall: return chance * power * (1 + special * 0.05f);
    case ItemTypeEnum::Shield:
    case ItemTypeEnum::BodyArmor:
    case ItemTypeEnum::Glove: return power * 0.6f;
    case ItemTypeEnum::HealthPotion: return power / 100 * RunLimits::WallHealth * healing;
    case ItemTypeEnum::CoinPurse: return power * static_cast<float>(std::min(outlook.wavesLeft - 1, 4)) + 0.5f;
  }
  return power;
}

float WorthOf(const Layout& layout, const Outlook& outlook) {
  const float rowChance = RunLimits::IsSlotOpen(0, 0, layout.slotUpgrades) ? 1.0f / 4 : 1.0f / 3;
  float payingRows = 0;
  for (int row = 0; row < RunLimits::Rows; ++row) payingRows += IsRowActive(row, layout.slotUpgrades) ? 1.0f : 0;

  std::array<PerColumn, ItemTypeNames.size()> kindChances{};
  PerColumn weaponChances{};
  for (int column = 0; column < RunLimits::Columns; ++column) {
    for (const Piece& piece : layout.machine[column]) {
      if (!piece || !IsAttack(piece.kind->targetType)) continue;
      kindChances[static_cast<std::size_t>(piece.kind->type)][column] += rowChance;
      weaponChances[column] += rowChance;
    }
  }
  if (ColumnsWithAny(weaponChances) == 0) return 0;

  float attack = 0;
  float support = 0;
  float worthInLines = 0;
  float piecesInLines = 0;
  for (int column = 0; column < RunLimits::Columns; ++column) {
    for (const Piece& piece : layout.machine[column]) {
      if (!piece) continue;
      const float worth = WorthOf(piece.Data(), outlook);
      const PerColumn& chances = kindChances[static_cast<std::size_t>(piece.kind->type)];
      if (!IsAttack(piece.kind->targetType)) {
        support += worth;
      } else if (ColumnsWithAny(chances) < JackpotLength) {
        attack += worth;
      } else {
        attack += worth * MeanProjectiles(chances, column);
        worthInLines += worth;
        ++piecesInLines;
      }
    }
  }

  if (ColumnsWithAny(weaponChances) >= JackpotLength) {
    float dud = 1;
    for (const float chance : weaponChances) dud *= std::max(0.0f, 1 - chance * payingRows);
    attack *= 1 - DudsRolledAgain + DudsRolledAgain / (1 - dud);
  }
  // Shields and coins kill nobody, so they count only up to a share of the weapons.
  const float usual = (attack + std::min(support, attack / 2 + support / 10)) * rowChance * payingRows;
  const float forcedJackpot = piecesInLines > 0 ? JackpotLength * JackpotLength * worthInLines / piecesInLines : 0;
  return usual + ForcedJackpotRate * forcedJackpot;
}

std::optional<Move> BestMove(const Layout& layout, const Outlook& outlook) {
  // Free slots are filled before anything is merged: the merge of two would spoil a jackpot line of three.
  std::vector<Place> items = layout.TrayItems();
  if (const std::optional<Move> move = BestOf(items, layout.FreeSlots(), layout, outlook)) return move;

  const std::vector<Place> slots = layout.OpenSlots();
  std::ranges::copy_if(slots, std::back_inserter(items),
                       [&](Place slot) { return static_cast<bool>(layout.At(slot)); });
  if (const std::optional<Move> move = BestOf(items, slots, layout, outlook)) return move;
  return MergeOnTray(layout);
}

}  // namespace playtest
