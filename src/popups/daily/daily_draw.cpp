/*
 * Weighted draw without replacement: the constructor fills the candidate list, and each draw takes
 * at least the drawn row out of it. The first draw must be the one with `isFirstItem`, because its
 * removal counts on the rows still standing in the order of their kinds.
 */
#include "popups/daily/daily_draw.h"

#include "core/saturate.h"
#include "engine/random.h"

namespace km {
namespace {

using enum DAILY_KIND;

constexpr DailyPresentInfo kBuiltInTable[] = {{HINT1, 1, 150},  {HINT2, 2, 100},    {UNDO1, 1, 200},
                                              {UNDO2, 2, 150},  {SHUFFLE1, 1, 100}, {SHUFFLE2, 2, 50},
                                              {MAGIC1, 1, 100}, {MAGIC2, 2, 50},    {POINT, 0, 150}};

/// Each booster has two kinds, one after the other.
constexpr int kKindsPerBooster = 2;

}  // namespace

std::optional<Booster> BoosterOf(DAILY_KIND kind) {
  if (kind < HINT1 || kind > MAGIC2) return {};
  // Kind 5 gives 5 / 2 = 2, Shuffle. This holds only while the boosters stand in the same order as
  // the kinds.
  return static_cast<Booster>(ToInt(kind) / kKindsPerBooster);
}

DailyDraw::DailyDraw(const std::vector<ExportDailyRewardProperty>& table, bool withPoints) {
  for (const ExportDailyRewardProperty& row : table)
    _candidates.push_back({static_cast<DAILY_KIND>(row.id), row.count, row.rate});
  if (table.empty()) _candidates.assign(std::begin(kBuiltInTable), std::end(kBuiltInTable));
  // Goes by position alone, so a given table must keep its points row last.
  if (!withPoints) _candidates.pop_back();
}

DailyPresentInfo DailyDraw::GetSelectItemIndex(bool isFirstItem) {
  if (_candidates.empty()) return {};
  int sum = 0;
  for (const DailyPresentInfo& candidate : _candidates) AddSaturating(sum, candidate._rate);
  int position = 0;
  // With the built-in weights, a roll of 200 leaves 50 after the first row and -50 after the
  // second, so HINT2 is drawn. The last row takes whatever the others leave.
  for (int left = Random::Range(0, sum); position + 1 < std::ssize(_candidates); ++position) {
    if ((left -= _candidates[position]._rate) <= 0) break;
  }

  const DailyPresentInfo drawn = _candidates[position];
  if (!isFirstItem) {
    RemoveCandidates(position, 1);
  } else if (const std::optional<Booster> booster = BoosterOf(drawn._kind)) {
    // Shuffle, booster 2, takes out rows 4 and 5, both its amounts.
    RemoveCandidates(ToInt(*booster) * kKindsPerBooster, kKindsPerBooster);
  } else if (drawn._kind == POINT) {
    RemoveCandidates(ToInt(POINT), 1);
  }
  return drawn;
}

void DailyDraw::RemoveCandidates(int first, int count) {
  const int size = static_cast<int>(_candidates.size());
  _candidates.erase(_candidates.begin() + std::min(first, size), _candidates.begin() + std::min(first + count, size));
}

}  // namespace km
