/*
 * Maps each booster to its sprite, text id, record method and gift field through one table, so
 * that granting and counting need no case per booster. GrantBoosters takes the counts from a gift
 * and passes each to GrantBooster, which changes the player's record and then refreshes the items
 * on the game's screen.
 */
#include "popups/boosters.h"

#include "core/record/play_data.h"
#include "core/record/recieve_item.h"
#include "stage/ingame_ui_controller.h"

namespace km {
namespace {

struct BoosterInfo {
  const char* sprite;
  const char* textId;
  void (PlayData::*add)(int);
  int CRecieveItem::*inGift;
};

// The row number is ToInt(booster), so a row's place must match the enum's value.
constexpr BoosterInfo kInfo[] = {{"DailyHint", "hint", &PlayData::SetHintItem, &CRecieveItem::_hint},
                                 {"DailyUndo", "undo", &PlayData::SetUndoItem, &CRecieveItem::_undo},
                                 {"DailyShuffle", "shuffle", &PlayData::SetShuffleItem, &CRecieveItem::_shuffle},
                                 {"DailyMagic", "magic", &PlayData::SetMagicItem, &CRecieveItem::_magic}};

}  // namespace

const char* SpriteOf(Booster booster) { return kInfo[ToInt(booster)].sprite; }

const char* TextIdOf(Booster booster) { return kInfo[ToInt(booster)].textId; }

int CountOf(Booster booster, const CRecieveItem& gift) { return gift.*kInfo[ToInt(booster)].inGift; }

void GrantBooster(Booster booster, int count) {
  (PlayerRecord().*kInfo[ToInt(booster)].add)(count);
  IngameUIController::Instance()->RefreshAllItem();
}

void GrantEveryBooster(int count) { GrantBoosters({count, count, count, count}); }

void GrantBoosters(const CRecieveItem& gift) {
  // A count of 0 goes through as well, with its own refresh.
  for (const Booster booster : kBoosters) GrantBooster(booster, CountOf(booster, gift));
}

}  // namespace km
