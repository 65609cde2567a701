/*
 * Raises the counts of the player record and sends an event when a count meets a row of its table
 * within the row's time. Init has to come first, as it stamps the time from which the days are
 * measured. One-off events are guarded by saved flags, the milestones by counts that pass each
 * value once.
 */
#include "services/analytics/attribution_milestones.h"

#include <span>
#include <utility>

#include "base/clock.h"
#include "core/record/play_data.h"
#include "core/saturate.h"
#include "services/analytics/attribution_manager.h"

namespace km {
namespace {

using enum APPSFLYER_EVENT;

/// Sent when a count is reached less than so many days after the first launch.
struct Milestone {
  int count;
  int days;
  APPSFLYER_EVENT event;
};

constexpr Milestone kPlayMilestones[] = {{1, 1, PLAY_COUNT_24H_01},  {5, 1, PLAY_COUNT_24H_05},
                                         {10, 1, PLAY_COUNT_24H_10}, {20, 7, PLAY_COUNT_7D_20},
                                         {50, 7, PLAY_COUNT_7D_50},  {70, 7, PLAY_COUNT_7D_70}};
constexpr Milestone kClearMilestones[] = {{1, 1, STAGE_CLEAR_24H_01}, {3, 1, STAGE_CLEAR_24H_03},
                                          {5, 1, STAGE_CLEAR_24H_05}, {10, 7, STAGE_CLEAR_7D_10},
                                          {30, 7, STAGE_CLEAR_7D_30}, {50, 7, STAGE_CLEAR_7D_50}};

void SendOnce(bool& sent, APPSFLYER_EVENT event) {
  if (!std::exchange(sent, true)) AppsFlyerManager::Instance()->SendEvent(event);
}

void SendReached(std::span<const Milestone> milestones, int count, DateTime firstLaunch) {
  for (const Milestone& milestone : milestones) {
    // Equality instead of >= keeps a milestone from repeating at every later count. The fifth play
    // sends PLAY_COUNT_24H_05 if it comes 23 hours after the first launch; at 25 hours it sends
    // nothing.
    if (count == milestone.count && Clock::LocalNow() < firstLaunch.AddDays(milestone.days)) {
      AppsFlyerManager::Instance()->SendEvent(milestone.event);
    }
  }
}

}  // namespace

void AppsFlyerEvent_vostrel::Init() {
  // Zero means not yet stamped; later launches keep the first time.
  if (checkStartTime == 0) checkStartTime = Clock::LocalNow().Ticks();
  SendOnce(firstOpen, FIRST_OPEN);
  SavePlayerRecord();
}

void AppsFlyerEvent_vostrel::CompleteDownLoadAssetBundle() {
  // SendOnce would refuse a repeat anyway; returning here also spares the save.
  if (dataLoadComplete) return;
  SendOnce(dataLoadComplete, DATA_LOAD_COMPLETE);
  SavePlayerRecord();
}

void AppsFlyerEvent_vostrel::AddPlayCount() {
  if (playCount == 0) SendOnce(fisrtPlay, FIRST_PLAY);
  AddSaturating(playCount, 1);
  SendReached(kPlayMilestones, playCount, DateTime(checkStartTime));
  SavePlayerRecord();
}

void AppsFlyerEvent_vostrel::AddClearCount() {
  AddSaturating(clearCount, 1);
  SendReached(kClearMilestones, clearCount, DateTime(checkStartTime));
}

}  // namespace km
