#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"

// The rows of the tables in assets/JsonData. Field names are the tables' column names.

namespace km {

/// A text in every language, in the order of LANGUAGE.
struct ExportGameText {
  std::string id;
  std::vector<std::string> text;

  /// The entry of the current language.
  const std::string& Text() const;
  const std::string& Text(LANGUAGE language) const;
};
using ExportAgeText = ExportGameText;

/// The three deal-assist weights of a building level.
struct ExportLevelProperty {
  int id = 0;
  int level = 0;
  int A = 0;
  int B = 0;
  int C = 0;
};

struct ExportSystemProperty {
  int id = 0;
  std::string name;
  int value = 0;
};

struct ExportDailyRewardProperty {
  int id = 0;  ///< a DAILY_KIND
  int count = 0;
  int rate = 0;  ///< weight in the draw
};

/// The targets of one mission at the levels 1 to 4.
struct ExportMissionProperty {
  int id = 0;  ///< a DAILY_MISSION
  int destparam1 = 0;
  int destparam2 = 0;
  int destparam3 = 0;
  int destparam4 = 0;
};

/// One board of the event card game.
struct ExportEventProperty {
  int id = 0;
  int width = 0;  ///< columns
  int height = 0;
  float base_x = 0;  ///< the first card
  float base_y = 0;
  float interval_x = 0;
  float interval_y = 0;
  int size_x = 0;
  int size_y = 0;
  int itemcount = 0;  ///< items of each kind in the chapter's reward
};

/// One building of an age. Positions are written "x/y". The last five columns count in an age's first row only.
struct ExportAgeProperty {
  int index = 0;
  int id = 0;  ///< an AGE_KIND
  int buildindex = 0;
  int point = 0;  ///< points that complete the building
  std::string localpos;
  std::string pointpos;  ///< positions joined by "&"
  int depth = 0;
  int comingsoon = 0;         ///< an AGE_OBJECT_TYPE
  std::string particleindex;  ///< POOL_NAME numbers joined by "/"
  std::string banner_y;
  std::string nobanner_y;
  std::string mid_bg;
  std::string midbg_pos;
  std::string midbg_depth;
};

/// One level of the gem pass. Rewards are VIP_ITEM numbers and counts, one or two joined by "/".
struct ExportVipPassProperty {
  int id = 0;
  int level = 0;
  int gem = 0;  ///< gems needed to rise to this level
  std::string normal;
  std::string normal_cnt;
  std::string normal_noads;
  std::string normal_cnt_noads;
  std::string vip;
  std::string vip_cnt;
  std::string vip_noads;
  std::string vip_cnt_noads;
};

/// Reads a table of any of these rows. Throws FormatError when it is malformed.
template <class Row>
std::vector<Row> ParseRows(std::string_view json);

}  // namespace km
