#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "core/record/event_stage_info.h"

// The arithmetic of the pair game.
namespace km {

inline constexpr int kEventFaceCount = 21;
inline constexpr int kEventChapterCount = CEventStageInfo::kStageCount / CEventStageInfo::kStagesPerChapter;

/// A stage by its index from 0; the player knows it as "chapter-number", both from 1.
struct EventStage {
  int index = 0;

  int Chapter() const { return index / CEventStageInfo::kStagesPerChapter + 1; }
  int Number() const { return index % CEventStageInfo::kStagesPerChapter + 1; }
  int ChaptersBefore() const { return Chapter() - 1; }
  bool OpensChapter() const { return Number() == 1; }
  bool ClosesChapter() const { return Number() == CEventStageInfo::kStagesPerChapter; }
  EventStage Next() const { return {index + 1}; }
};

/// The faces of a board in deal order: that many different ones, each twice, shuffled.
std::vector<int> DrawFaces(int pairCount);

/// Seconds between two cards of a deal; large boards are dealt faster.
float DealInterval(int cardCount);

/// The end of a period that is lengthened now; one that has run out starts afresh.
DateTime ExtendedEnd(DateTime end, DateTime now, int minutes);

/// The same for an end that is stored as decimal ticks. A malformed one counts as none.
std::string ExtendedEndText(std::string_view end, DateTime now, int minutes);

}  // namespace km
