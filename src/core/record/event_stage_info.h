#pragma once

#include <string>

namespace km {

/// The player's progress in the event card game.
struct CEventStageInfo {
  static constexpr int kCurrentEvent = 2;
  static constexpr int kStageCount = 25;
  static constexpr int kStagesPerChapter = 5;
  static constexpr int kMaxHearts = 3;

  int i32EventID = 0;
  int i32StageID = 0;    ///< the next stage to play; kStageCount once all are cleared
  int i32CPoint = 0;     ///< hearts
  std::string strCData;  ///< data of the timed chapter reward

  bool operator==(const CEventStageInfo&) const = default;
};

}  // namespace km
