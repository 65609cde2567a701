/*
 * Writes the end of a double points period into the player record as ticks, then switches on the
 * stage's time check and the display for it.
 */
#include "events/event_rewards.h"

#include "core/game_manager.h"
#include "events/pairs/board_rules.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {

void GrantDoublePoints(int minutes) {
  PlayData& record = PlayerRecord();
  const DateTime end = ExtendedEnd(DateTime(record._doublePointTime), GameManager::GetLocalTime(), minutes);
  record.SetDoublePointTime(end.Ticks());
  StageManager::Instance()->SetDoublePointTimeCheck(true);
  IngameUIController::Instance()->SwitchDoublePoint(true);
}

}  // namespace km
