/*
 * Fills in the choice popup for the item that keeps a streak. With one in stock it is spent and
 * the popup closes; with none the player may go to the shop, while this popup stays open.
 */
#include "popups/offers/ui_popup_winning_streak.h"

#include "core/game_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/component_type.h"
#include "services/shop/ui_popup_shop.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupWinningStreak>("UIPopupWinningStreak")
                       .Handler("OnClickNoMainTain", &UIPopupWinningStreak::PurchaseMaintain);

}  // namespace

void UIPopupWinningStreak::OnClickMainTain() {
  if (PlayerRecord()._maintainItemCount <= 0) {
    AskQuestion("no_maintain", Bind([this](bool yes) {
                  if (yes) PurchaseMaintain();
                }));
    return;
  }
  SpendAndClose(&PlayData::SetMaintainItem, kKeeperSpent);
}

void UIPopupWinningStreak::PurchaseMaintain() {
  GameManager::Instance()->SetCanScrollDrag(true);
  // Runs on return from the shop: dragging is switched off again and the buttons are redrawn, so
  // going from 0 items to 3 swaps the shop button for the spending one.
  const auto backFromShop = [this] {
    GameManager::Instance()->SetCanScrollDrag(false);
    RefreshMaintainOwn();
  };
  OpenShop(false, Bind(backFromShop));
}

void UIPopupWinningStreak::RefreshMaintainOwn() {
  ShowOwned(PlayerRecord()._maintainItemCount, "popup/Btns/Maintain", "popup/Btns/NoMaintain");
}

}  // namespace km
