#pragma once

#include "gameserver/progress_records.h"

// The blocks of a request, filled from the player record and the settings as they are now.

namespace km {

CAgeInfo CurrentAgeInfo();
CPlayInfo CurrentPlayInfo();
CItemInfo CurrentItemInfo();
CExtraInfo CurrentExtraInfo();
CDailyMissionInfo CurrentMissionInfo(std::string periodEnd);

}  // namespace km
