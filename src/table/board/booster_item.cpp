/*
 * Describes the table's four boosters as rows of member pointers, so that `CheckOwned` and `Spend`
 * serve each kind without a switch. A click handler calls `CheckOwned` first and `Spend` once the
 * item is put to use, since `Spend` does not look at the count.
 */
#include "table/board/booster_item.h"

#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "services/shop/ui_popup_shop.h"
#include "stage/ingame_ui_controller.h"

namespace km {
namespace {

/// Opens the shop at its items. Its list needs the drag gate, which a deal keeps closed.
void PurchaseItem() {
  GameManager::Instance()->SetCanScrollDrag(true);
  OpenShop(true, [] { GameManager::Instance()->SetCanScrollDrag(false); });
}

}  // namespace

const BoosterItem kUndoItem{&PlayerState::_undoItemCount, &PlayData::SetUndoItem, &IngameUIController::SetUndo,
                            "no_undo_item"};
const BoosterItem kHintItem{&PlayerState::_hintItemCount, &PlayData::SetHintItem, &IngameUIController::SetHint,
                            "no_hint_item"};
const BoosterItem kShuffleItem{&PlayerState::_shuffleItemCount, &PlayData::SetShuffleItem,
                               &IngameUIController::SetShuffle, "no_shuffle"};
const BoosterItem kMagicItem{&PlayerState::_magicItemCount, &PlayData::SetMagicItem, &IngameUIController::SetMagic,
                             "no_magic"};

bool BoosterItem::CheckOwned() const {
  if (PlayerRecord().*count > 0) return true;
  // The question is still open when false is returned, so a purchase does not resume the click;
  // the player has to press the button again.
  AskQuestion(noItemTextId, [](bool yes) {
    if (yes) PurchaseItem();
  });
  return false;
}

void BoosterItem::Spend(const std::function<void()>& keepBought) const {
  // The record changes before the count is shown, or the button would keep the old number.
  SpendItem(add, keepBought);
  (IngameUIController::Instance()->*showCount)();
}

}  // namespace km
