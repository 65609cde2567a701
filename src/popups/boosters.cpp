#include "popups/boosters.h"

#include "core/record/play_data.h"
#include "stage/ingame_ui_controller.h"

namespace km {
namespace {

struct BoosterInfo {
  const char* sprite;
  const char* textId;
  void (PlayData::*add)(int);
};

constexpr BoosterInfo kInfo[] = {{"DailyHint", "hint", &PlayData::SetHintItem},
                                 {"DailyUndo", "undo", &PlayData::SetUndoItem},
                                 {"DailyShuffle", "shuffle", &PlayData::SetShuffleItem},
                                 {"DailyMagic", "magic", &PlayData::SetMagicItem}};

}  // namespace

const char* SpriteOf(Booster booster) { return kInfo[ToInt(booster)].sprite; }

const char* TextIdOf(Booster booster) { return kInfo[ToInt(booster)].textId; }

void GrantBooster(Booster booster, int count) {
  (PlayerRecord().*kInfo[ToInt(booster)].add)(count);
  IngameUIController::Instance()->RefreshAllItem();
}

}  // namespace km
