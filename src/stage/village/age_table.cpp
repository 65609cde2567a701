/*
 * Turns the exported text columns of one tile into typed rows and answers questions about ages
 * from them and from the player's state. `ReadAgeRows` makes one entry per building and then adds
 * the columns that concern the whole tile to the first. Numbers that cannot be parsed do not stop
 * the reading: they become zero or are skipped. The remaining functions map an age number to its
 * title, colour or music.
 */
#include "stage/village/age_table.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/data/data_manager.h"
#include "core/data/table_rows.h"
#include "core/record/player_state.h"

namespace km {
namespace {

// Indexed by age number, so the order has to follow `AGE_KIND`.
constexpr Color kBoardColors[kAgeCount] = {
    {0.04f, 0.619f, 0.545f},        {0, 0.619f, 0.631f},
    {0.149f, 0.549f, 0.756f},       {0.6f, 0.62f, 0.73f},
    {0.196f, 0.302f, 0.345f},       {0.018f, 0.427f, 0.588f},
    {0, 0.6235f, 0.6627f},          {0.419f, 0.254f, 0.592f},
    {0.149f, 0.549f, 0.756f},       {0.149f, 0.549f, 0.756f},
    {0.286f, 0.458f, 0.705f},       {0.745f, 0.302f, 0.239f},
    {0.588f, 0.4275f, 0.3059f},     {0.7019f, 0.455f, 0.494f},
    {0.7843f, 0.5843f, 0.3215f},    {0.3176471f, 0.6352941f, 0.6196079f},
    {0.29804f, 0.35686f, 0.44313f},
};

float NumberOrZero(std::string_view text) { return TryParseFloat(text).value_or(0); }

Vec3 ReadPosition(std::string_view text) {
  std::vector<std::string> numbers = Split(text, '/');
  // Guarantees two entries for the lookups below: a short text is padded and extra numbers are
  // dropped. "12/-40" becomes (12, -40, 0).
  numbers.resize(2);
  return {NumberOrZero(numbers[0]), NumberOrZero(numbers[1]), 0};
}

AGE_INFO ReadBuilding(const ExportAgeProperty& row, int requirement) {
  const auto type = static_cast<AGE_OBJECT_TYPE>(row.comingsoon);
  AGE_INFO info{._id = row.id,
                ._index = row.index,
                ._buildIndex = row.buildindex,
                ._requirePoint = requirement,
                ._localPosition = ReadPosition(row.localpos),
                ._comingSoon = type,
                ._isAdsObj = type == AGE_OBJECT_TYPE::MARLQUAY || type == AGE_OBJECT_TYPE::QUILLMERE,
                ._depth = row.depth};
  // Points are split at '&' and their coordinates at '/', so "10/20&30/40" gives two points.
  for (const std::string& point : Split(row.pointpos, '&')) info._effectLocalPos.push_back(ReadPosition(point));
  for (const std::string& text : Split(row.particleindex, '/')) {
    // The number is used directly as a pool name; text that is not a whole number adds no effect.
    if (const auto pool = TryParseInt(text)) info._particlePoolName.push_back(static_cast<POOL_NAME>(*pool));
  }
  return info;
}

void ReadTileColumns(const ExportAgeProperty& row, AGE_INFO& info) {
  // The table holds heights alone, so x stays 0.
  info._bannerObjectPos.y = NumberOrZero(row.banner_y);
  info._nobannerObjectPos.y = NumberOrZero(row.nobanner_y);
  info._isGround2 = !row.mid_bg.empty();
  if (!info._isGround2) return;
  info._ground2LocalPos = ReadPosition(row.midbg_pos);
  info._ground2Depth = TryParseInt(row.midbg_depth).value_or(0);
}

}  // namespace

AgeRows ReadAgeRows(std::span<const ExportAgeProperty> rows, std::span<const int> serverPoints) {
  AgeRows tile;
  for (size_t i = 0; i < rows.size(); ++i) {
    // With server points {10, 20} and five rows, the first two buildings need 10 and 20 and the
    // other three keep the table's values.
    tile.push_back(ReadBuilding(rows[i], i < serverPoints.size() ? serverPoints[i] : rows[i].point));
  }
  if (!tile.empty()) ReadTileColumns(rows.front(), tile.front());
  return tile;
}

bool IsAgeComplete(const PlayerState& player, const AgeRows& tile) {
  const int id = tile.front()._id;
  // Another age is judged by its number alone: earlier ones are complete and later ones are not.
  if (id != ToInt(player._ageKind)) return id < ToInt(player._ageKind);
  // The last building is full when the added points equal the requirement, for example 80 of 80.
  return player._ageLevel == kLastBuildingLevel &&
         player._ageLevelAddedPoint == tile.at(kLastBuildingLevel)._requirePoint;
}

const std::string& AgeTitle(int id) { return DataManager::Instance()->GetAgeText(Format("title_{0}", id)); }

// Numbers outside the table take the nearest end, so -1 gets the first colour.
Color BoardColorOf(AGE_KIND age) { return kBoardColors[std::clamp(ToInt(age), 0, kAgeCount - 1)]; }

TrackRange TracksOf(AGE_KIND age) {
  if (age < AGE_KIND::STONE_AGE || age > AGE_KIND::RUSSIA) return {};
  // Ages before ICE_AGE have three tracks each: number 1 plays 3 to 5. From ICE_AGE on there are
  // two each, counted from ICEAGE_1, so the clips must stay consecutive and in age order.
  if (age < AGE_KIND::ICE_AGE) return {3 * ToInt(age), 3 * ToInt(age) + 2};
  const int first = ToInt(BGMCLIP::ICEAGE_1) + 2 * (ToInt(age) - ToInt(AGE_KIND::ICE_AGE));
  return {first, first + 1};
}

}  // namespace km
