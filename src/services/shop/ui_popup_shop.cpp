/*
 * Runs the shop popup from two tables: kOffers ties a product to its button and handler name, and
 * kOwnedItems ties a panel entry to a count in the player's record. OnAwake fetches the nodes,
 * which Open and the refresh methods need. Open saves the state that OnClickClose later compares
 * or gives back. A press on a product goes through ConfirmPurchase to the store; the result is not
 * seen here, so new counts appear only when RefreshOwnCount is called again.
 */
#include "services/shop/ui_popup_shop.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "services/purchase/inapp_manager.h"
#include "services/purchase/item_pack.h"
#include "services/shop/purchase_prompt.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/ui_label.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

using enum PURCHASE_KIND;

struct Offer {
  PURCHASE_KIND kind;
  const char* button;  ///< below the scroll view
  const char* handler;
};

// Both kType and RefreshPrice walk this table, so a row gives a product its click handler as well
// as its price and count labels. Handler names are registered exactly as spelled here, so a
// corrected spelling would be a different name.
constexpr Offer kOffers[] = {
    {HINT5, "Items/Hint/Button1", "OnClickPurchaceHint5"},
    {HINT25, "Items/Hint/Button2", "OnClickPurchaceHint25"},
    {UNDO5, "Items/Undo/Button1", "OnClickPurchaceUndo5"},
    {UNDO25, "Items/Undo/Button2", "OnClickPurchaceUndo25"},
    {SHUFFLE5, "Items/Shuffle/Button1", "OnClickPurchaceShuffle5"},
    {SHUFFLE25, "Items/Shuffle/Button2", "OnClickPurchaceShuffle25"},
    {MAGIC5, "Items/Magic/Button1", "OnClickPurchaceMagic5"},
    {MAGIC25, "Items/Magic/Button2", "OnClickPurchaceMagic25"},
    {SPECIAL, "Items/Special/Button", "OnClickPurchaceSpecial"},
    {ULTIMATESPECIAL, "Items/Ultimate/Button", "OnClickPurchaceUltimateSpecial"},
    {MAINTAIN1, "Items/Maintain/Button1", "OnClickPurchaceMaintain1"},
    {MAINTAIN5, "Items/Maintain/Button2", "OnClickPurchaceMaintain5"},
    {MOVIESKIP50, "AdsSkip/Button1", "OnClickPurchaceVideoSkip50"},
    {MOVIESKIP150, "AdsSkip/Button2", "OnClickPurchaceVideoSkip150"},
    {NEWNOADS, "AdsSkip/NoAds", "OnClickPurchaceNewNoAds"},
};

/// The entries of the owned-items panel from left to right, tickets first.
constexpr std::pair<const char*, int PlayerState::*> kOwnedItems[] = {
    {"adskip", &PlayerState::_rewardVideoSkipCount}, {"Winsinarow", &PlayerState::_maintainItemCount},
    {"hint", &PlayerState::_hintItemCount},          {"undo", &PlayerState::_undoItemCount},
    {"shuffle", &PlayerState::_shuffleItemCount},    {"magic", &PlayerState::_magicItemCount},
};

// Initialising this constant registers the popup's type and handlers at program start; nothing
// else needs to refer to it.
const auto kType = [] {
  const auto type = ComponentType<UIPopupShop>("UIPopupShop")
                        .Handler("OnClickRestore", &UIPopupShop::OnClickRestore)
                        .Handler("OnClickClose", &UIPopupShop::OnClickClose);
  for (const Offer& offer : kOffers) {
    // The kind is bound to the handler here, which lets all product buttons share OnClickPurchase.
    type.Handler(offer.handler, [kind = offer.kind](UIPopupShop& shop) { shop.OnClickPurchase(kind); });
  }
  return type;
}();

/// The share of the list's way at which the boosters are in view.
constexpr float kBoosterScroll = 0.95f;
/// Shares of the count animation that pass in a second.
constexpr float kCountRate = 5;

// A payer's layout, which has no information line.
constexpr Vec3 kPayerOwnItemsAt{0, 389, 0}, kPayerListAt{0, -125, 0};
constexpr Vec2 kPayerOwnItemsSize{560, 100};
constexpr float kPayerListHeight = 864;
// And the layout without tickets.
constexpr Vec3 kItemsAloneAt{0, 322, 0};
constexpr Vec2 kFiveOwnItemsSize{500, 100};
// Five entries stand at -180, -90, 0, 90 and 180, centred on the panel; a width of 500 leaves 70
// beyond the outer centres.
constexpr float kFirstOwnItemX = -180, kOwnItemPitch = 90;

// Reads the record as it is now, whereas `OwnedItem::count` keeps what the panel last showed at
// rest.
int OwnedCount(size_t entry) { return PlayerRecord().*kOwnedItems[entry].second; }

void SwitchVillageParticles(bool on) { UIVillage::Instance()->SwitchParticleEffectAllAge(on); }

}  // namespace

void OpenShop(bool isItemPurchase, std::function<void()> onClose) {
  // The popup's integer result is dropped, and an empty `onClose` is allowed.
  const auto next = [onClose = std::move(onClose)](int) {
    if (onClose) onClose();
  };
  OpenPopup<UIPopupShop>(UIPopupShop::kName, next, isItemPurchase);
}

void UIPopupShop::OnAwake() {
  _infoLabel = Child("popup/Info");
  _ownItemsTr = Child("popup/OwnItems");
  _infoBg = _ownItemsTr->Child<UISprite>("Bg");
  // The index runs over `_owned` but also reads kOwnedItems, so the table needs an entry for each
  // element of the array.
  for (size_t entry = 0; entry < _owned.size(); ++entry) {
    _owned[entry].node = _ownItemsTr->Child(kOwnedItems[entry].first);
    _owned[entry].label = _owned[entry].node->Child<UILabel>("Count");
  }
  _allItemsTr = Child("popup/AllItems");
  _scrollView = _allItemsTr->Child<UIScrollView>("Scroll/Scroll View");
  _adsSkipObj = _scrollView->Child("AdsSkip");
  _itemsTr = _scrollView->Child("Items");
  // Only the other platform's store restores purchases on request.
  Child("popup/Restore")->SetActive(false);

  // Both calls use the nodes fetched above, so they have to come last.
  RefreshPrice();
  RefreshOwnCount(false);
}

void UIPopupShop::Open(bool isItemPurchase) {
  SwitchVillageParticles(false);
  PlayEffect(AUDIOCLIP::POPUP);
  // OnClickClose compares this with the flag's value at that time to see whether it changed while
  // the shop was open.
  _preOneCardItem = PlayerRecord()._isCardSwitchItem;
  _heldStatus = StageManager::Instance()->HoldGameStatus(GAME_STATUS::SHOP);
  _preStatus = _heldStatus.found;
  _isShopPopupOn = true;
  RefreshNoAds();
  // Comes after RefreshNoAds, which may reset the scroll position and would undo this.
  _scrollView->SetDragAmount(0, isItemPurchase ? kBoosterScroll : 0);
}

void UIPopupShop::RefreshPrice() {
  const InappManager& inapp = *InappManager::Instance();
  for (const Offer& offer : kOffers) {
    const Node& button = *_scrollView->Child(offer.button);
    // Without a price from the store the label keeps the text it has.
    if (const std::string price = inapp.PriceText(offer.kind); !price.empty()) {
      button.Child<UILabel>("Price")->SetText(price);
    }
    if (const ItemPack* pack = ItemPack::Of(offer.kind)) {
      // Shows the share of each item, not the product's total: a SPECIAL with a count of 15 shows
      // ×5.
      button.Child<UILabel>("Count")->SetText(Format("×{0:N0}", pack->ShareOf(inapp.GetPresentCount(offer.kind))));
    }
  }
  RefreshNoAds();
}

// Works in one direction only: nothing here brings back the layout with ads. The positions and
// sizes are absolute, so a repeated call gives the same layout, though it also scrolls the list
// back to its start.
void UIPopupShop::RefreshNoAds() {
  if (!GameManager::Instance()->IsBanner_n_intsertitialOff()) return;
  _infoLabel->SetActive(false);
  _ownItemsTr->SetLocalPosition(kPayerOwnItemsAt);
  _infoBg->SetSize(kPayerOwnItemsSize);

  _allItemsTr->SetLocalPosition(kPayerListAt);
  // The collider gets the same height as the clip region below, so that the area that takes
  // touches matches the visible list.
  _allItemsTr->Child<BoxCollider>("Scroll")->size.y = kPayerListHeight;
  // A copy: only its height changes, and it has to be set again to take effect.
  Vec4 view = _scrollView->Panel().BaseClipRegion();
  view.w = kPayerListHeight;
  _scrollView->Panel().SetBaseClipRegion(view);

  // Needs `_isNoBanner` as well, so a player can have the payer's layout and still see tickets. It
  // must follow the sizing above, because HideTickets sets a narrower background.
  if (PlayerRecord()._isNoBanner) HideTickets();
  _scrollView->ResetPosition();
}

// The AdsSkip section holds the no-ads button besides the two ticket products, so all three
// disappear together and the items move into their place.
void UIPopupShop::HideTickets() {
  _adsSkipObj->SetActive(false);
  _itemsTr->SetLocalPosition(kItemsAloneAt);
  _infoBg->SetSize(kFiveOwnItemsSize);
  // Relies on the tickets being the first row of kOwnedItems; the loop below then spreads the
  // remaining entries.
  _owned.front().node->SetActive(false);
  for (size_t entry = 1; entry < _owned.size(); ++entry) {
    _owned[entry].node->SetLocalPosition({kFirstOwnItemX + kOwnItemPitch * static_cast<float>(entry - 1), 0, 0});
  }
}

void UIPopupShop::RefreshOwnCount(bool isLerp) {
  if (isLerp) {
    // A run still going would write to the same labels as the new one.
    ownRefreshProc.Stop();
    ownRefreshProc = StartRoutine(RefreshCount());
    return;
  }
  for (size_t entry = 0; entry < _owned.size(); ++entry) {
    _owned[entry].count = OwnedCount(entry);
    _owned[entry].label->SetText(Format("{0:N0}", _owned[entry].count));
  }
}

// Counts from the last resting values to the present ones. At a rate of 5 this takes about a fifth
// of a second, in unscaled time, so a slowed or paused game does not hold it up.
Routine UIPopupShop::RefreshCount() {
  for (float t = 0; t < 1;) {
    t += kCountRate * Time::UnscaledDelta();
    for (size_t entry = 0; entry < _owned.size(); ++entry) {
      // The target is read anew in each frame, so a gain during the run is included. From 10 to
      // 15, a `t` of 0.4 shows 12.
      const float shown = Lerp(static_cast<float>(_owned[entry].count), static_cast<float>(OwnedCount(entry)), t);
      _owned[entry].label->SetText(Format("{0:N0}", shown));
    }
    co_await NextFrame{};
  }
  // Sets the exact counts and records them as the start of the next run. A run stopped earlier
  // leaves the old start in place.
  RefreshOwnCount(false);
}

void UIPopupShop::OnClickPurchase(PURCHASE_KIND kind) {
  const ItemPack* pack = ItemPack::Of(kind);
  // Among the offers only NEWNOADS has no pack and takes the fixed text.
  const std::string& question = GameText(pack ? pack->questionTextId : "purchase_noads");
  ConfirmPurchase(kind, Format(question, InappManager::Instance()->GetPresentCount(kind)));
}

void UIPopupShop::OnClickRestore() {
  if (GameManager::Instance()->IsNetworkConnected()) {
    AdsManager::Instance()->ExpectFocusReturn();
  } else {
    ShowNotice("check_network");
  }
}

void UIPopupShop::OnClickClose() {
  _isShopPopupOn = false;
  StageManager& stage = *StageManager::Instance();
  // A screen that has set a status since, as the event's lobby opened beneath, keeps it and its look.
  if (stage.GiveGameStatusBack(_heldStatus) && _preStatus != GAME_STATUS::EVENT) SwitchVillageParticles(true);
  // Opens the game mode again only if the flag differs from the one saved in Open and the status
  // found then was not the lobby.
  if (PlayerRecord()._isCardSwitchItem != _preOneCardItem && _preStatus != GAME_STATUS::LOBBY) {
    stage.OpenClickGameMode();
  }
  // The routine writes to this popup's labels, so it ends before the popup does.
  ownRefreshProc.Stop();
  OnPopupCancel();
}

}  // namespace km
