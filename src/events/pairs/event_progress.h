#pragma once

#include <optional>

#include "events/pairs/board_rules.h"

// What the pair game keeps between launches.
namespace km {

/// The preference that counts the video continues left in this attempt at a chapter.
inline constexpr const char* kEventContinuesKey = "EVENT_ADS_COUNT";

/// The next stage to play; one past the last when all are cleared.
EventStage StoredEventStage();

/// No board outlives a launch. One that the last launch lost and never left, as when the game ended on its fail
/// screen, is left now as that screen's way back leaves it: at its chapter's first stage, with full hearts. Saves.
void LeaveLostBoard();

/// What a finished chapter pays.
struct ChapterReward {
  static constexpr int kDoublePointMinutes = 30;

  int chapter = 0;    ///< from 1
  int itemCount = 0;  ///< of each booster

  bool HasDoublePoints() const { return chapter == 3 || chapter == kEventChapterCount; }

  /// Notes a chapter's reward as earned. It stays so, also across launches, until it is granted.
  static void Earn(int chapter);
  static std::optional<ChapterReward> Pending();
  /// Saves.
  void Grant() const;
};

}  // namespace km
