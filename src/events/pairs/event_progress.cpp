/*
 * Keeps stage progress and the chapter reward consistent between boards and launches. A reward is
 * only noted when earned; Pending() checks the note against the stored stage, and Grant() pays it
 * and removes the note in the same save.
 */
#include "events/pairs/event_progress.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "events/event_rewards.h"
#include "popups/boosters.h"

namespace km {
namespace {

constexpr const char* kEarnedChapterKey = "EVENT_REWARD_CHAPTER";

}  // namespace

EventStage StoredEventStage() {
  // The upper bound is kStageCount itself, which stands for all stages cleared.
  return {std::clamp(PlayerRecord().GetCurrentEventInfo().i32StageID, 0, CEventStageInfo::kStageCount)};
}

void LeaveLostBoard() {
  if (PlayerRecord().GetCurrentEventInfo().i32CPoint > 0) return;
  PlayerRecord().EventInfoInit();
  SavePlayerRecord();
}

void ChapterReward::Earn(int chapter) { SecurePrefs::SetInt(kEarnedChapterKey, chapter); }

std::optional<ChapterReward> ChapterReward::Pending() {
  const int chapter = SecurePrefs::GetInt(kEarnedChapterKey);
  if (chapter < 1 || chapter > StoredEventStage().ChaptersBefore()) return std::nullopt;
  // The index of the chapter's last stage, whose itemcount sets the size of the reward.
  const auto* lastStage = DataManager::Instance()->GetEvent(chapter * CEventStageInfo::kStagesPerChapter - 1);
  if (!lastStage) return std::nullopt;
  return ChapterReward{chapter, lastStage->itemcount};
}

void ChapterReward::Grant() const {
  GrantEveryBooster(itemCount);
  if (HasDoublePoints()) {
    // A reference into the record, so the new end is part of the save below.
    std::string& end = PlayerRecord().GetCurrentEventInfo().strCData;
    end = ExtendedEndText(end, GameManager::GetLocalTime(), kDoublePointMinutes);
    GrantDoublePoints(kDoublePointMinutes);
  }
  // The save stores both changes in one transaction, so the reward is never lost or paid twice.
  SecurePrefs::DeleteKey(kEarnedChapterKey);
  SavePlayerRecord();
}

}  // namespace km
