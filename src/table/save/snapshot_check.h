#pragma once

#include "table/save/game_save_data.h"

namespace km {

/// Throws FormatError, saying what is wrong, unless the snapshot is a table that play can lead to: 52 different cards,
/// lists, links and counts that agree, and undo records that can all be taken back.
void CheckSnapshot(const GameSaveData& save);

}  // namespace km
