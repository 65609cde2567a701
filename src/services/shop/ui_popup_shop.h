#pragma once

#include <array>
#include <functional>

#include "core/game_types.h"
#include "core/ui/ui_popup_base.h"

namespace km {

class UIScrollView;

/// The shop: what the player owns, above a scrolling list of products with the store's prices.
class UIPopupShop : public UIPopupBase {
 public:
  static constexpr const char* kName = "ui_popup_shop";

  /// With `isItemPurchase` it opens on the boosters.
  void Open(bool isItemPurchase);

  void RefreshPrice();
  /// Takes out what a player without ads has no use for.
  void RefreshNoAds();
  /// With `isLerp` the counts run up to their new values.
  void RefreshOwnCount(bool isLerp);

  /// Asks whether to buy a product of the list.
  void OnClickPurchase(PURCHASE_KIND kind);
  void OnClickRestore();
  void OnClickClose();

  GAME_STATUS _preStatus = GAME_STATUS::LOBBY;
  bool _isShopPopupOn = false;
  HeldGameStatus _heldStatus;

 private:
  /// One entry of the owned-items panel.
  struct OwnedItem {
    Ref<Node> node;
    Ref<UILabel> label;
    int count = 0;  ///< as last shown at rest
  };

  void OnAwake() override;
  void CloseByBackKey() override { OnClickClose(); }
  void HideTickets();
  Routine RefreshCount();

  Ref<Node> _infoLabel, _ownItemsTr, _allItemsTr, _adsSkipObj, _itemsTr;
  Ref<UISprite> _infoBg;
  Ref<UIScrollView> _scrollView;
  std::array<OwnedItem, 6> _owned;
  RoutineHandle ownRefreshProc;
  bool _preOneCardItem = false;
};

/// Pushes and opens the shop; `onClose` runs once it is gone.
void OpenShop(bool isItemPurchase, std::function<void()> onClose = {});

}  // namespace km
