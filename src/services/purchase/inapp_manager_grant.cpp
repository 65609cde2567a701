// Turning a paid purchase into goods.

#include "base/format.h"
#include "core/game_manager.h"
#include "events/ui_popup_gem_pass.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/purchase/inapp_manager.h"
#include "services/purchase/item_pack.h"
#include "services/shop/purchase_prompt.h"
#include "services/shop/ui_popup_shop.h"
#include "stage/ingame_ui_controller.h"
#include "stage/pos_manager.h"
#include "table/card_manager.h"

// The server's answer may arrive in any scene, so every screen is asked whether it exists.

namespace km {
namespace {

template <class Popup>
Popup* FindOpen(std::string_view name) {
  // The cast also gives null when the popup under that name is of another type.
  return dynamic_cast<Popup*>(UIPopupBase::GetPopupTagName(name));
}

void LayOutWithoutAds() {
  if (auto* layout = PosManager::Existing()) layout->PosInit();
  if (auto* shop = FindOpen<UIPopupShop>(UIPopupShop::kName)) shop->RefreshNoAds();
}

void GrantItems(const ItemPack& pack, int count) {
  // The count covers the whole pack, while each add function below receives the share of a single
  // item. The counts on screen are refreshed only after every item has been added.
  const int share = pack.ShareOf(count);
  for (const ItemPack::AddItem add : pack.items) (PlayerRecord().*add)(share);
  InappManager::SendOffSetItemInfo();
  ShowPurchaseInfo(pack.thanksTextId, share);
}

void GrantVipPass() {
  UserVipPassEvent& pass = PlayerRecord()._userVipPass;
  // A week that has ended would take the pass with it.
  pass.Init();
  pass.AddVipPurchaseCount();
  pass.GetCurrentWeekendEventData().SetVipPass();
  if (auto* popup = FindOpen<UIPopupGemPass>("ui_popup_gempass")) popup->RefreshItem();
  ShowPurchaseInfo("vippass_purchase_complete");
}

/// Any purchase ends the banner and the interstitials for good.
void MarkAsPayer() {
  // Only the first purchase changes the flag and lays the screen out again.
  if (PlayerRecord()._isNoBanner_n_interstitial) return;
  PlayerRecord().SetNoBanner_N_Interstitial(true);
  LayOutWithoutAds();
}

void Report(const StorePurchase& purchase, const ProductDefine& row) {
  // Both services receive the price and currency that the store localised, not the reference price
  // of the grant table.
  const StoreProduct& product = purchase.product;
  FireBaseAnalyticsManager::Instance()->SetPurchaseLog(product.definition.id, product.localizedPrice,
                                                       product.isoCurrencyCode, purchase.transactionId);
  AppsFlyerManager::Instance()->SendInappEvent(row.productId, std::string(NameOf(row.adjustEvent)),
                                               product.isoCurrencyCode, Format("{0}", product.localizedPrice), "1");
}

}  // namespace

void InappManager::GiveItmeToUser(const StorePurchase* purchase) {
  if (purchase) _kind = GeProductKind(purchase->product.definition.id);
  // When the entitlement is owned already, nothing is saved, and _kind and m_Args are left to the
  // caller: OnPayComplete clears m_Args itself, and GiveEarlierPurchase puts both back.
  if (!Grant(_kind)) return;
  // Only a live purchase is in m_Args, so goods granted through GiveEarlierPurchase go unreported.
  if (const ProductDefine* row = GetProductDefine(_kind); row && m_Args) Report(*m_Args, *row);
  // The pointer passed in may refer to the purchase inside m_Args, so it must not be read after
  // this reset.
  m_Args.reset();
  _kind = PURCHASE_KIND::NONE;
  SavePlayerRecord();
}

// GiveItmeToUser clears _kind and m_Args, so the live values are set aside first. If HINT5 is
// being bought when an earlier UNDO25 is granted, _kind is UNDO25 during the grant and HINT5 again
// afterwards, with its purchase back in m_Args.
void InappManager::GiveEarlierPurchase(PURCHASE_KIND kind) {
  const PURCHASE_KIND liveKind = std::exchange(_kind, kind);
  std::optional<StorePurchase> livePurchase = std::exchange(m_Args, std::nullopt);
  GiveItmeToUser();
  _kind = liveKind;
  m_Args = std::move(livePurchase);
}

void InappManager::InappChargeComplete(bool) {
  if (Grant(_kind)) SavePlayerRecord();
  GameManager::Instance()->OffLoading();
}

void InappManager::SendOffSetItemInfo() {
  if (auto* ui = IngameUIController::Existing()) ui->RefreshAllItem();
  if (auto* shop = FindOpen<UIPopupShop>(UIPopupShop::kName)) shop->RefreshOwnCount(true);
}

bool InappManager::Grant(PURCHASE_KIND kind) {
  using enum PURCHASE_KIND;
  // Item packs and the VIP pass can be bought repeatedly; the entitlements below are granted once
  // and return false when owned.
  if (const ItemPack* pack = ItemPack::Of(kind)) {
    GrantItems(*pack, GetPresentCount(kind));
  } else if (kind == VIPPASS) {
    GrantVipPass();
  } else if (kind == ONECARD) {
    if (PlayerRecord()._isCardSwitchItem) return false;
    GrantDrawSwitch();
  } else if (kind == NOADS || kind == NEWNOADS) {
    // Both kinds set the same flag, so owning either one makes the other count as owned.
    if (PlayerRecord()._isNoBanner) return false;
    GrantNoAds();
  }
  MarkAsPayer();
  return true;
}

void InappManager::GrantDrawSwitch() {
  ThankForEntitlement("draw_purchase_complete", "draw_purchase_restore");
  PlayerRecord().SetCardSwitchItem(true);
  const CardManager* table = CardManager::Existing();
  // The draw mode is on display only during a game, so elsewhere setting the record is enough.
  if (table && table->_isInGame) IngameUIController::Instance()->SetGameModeInfo();
}

void InappManager::GrantNoAds() {
  ThankForEntitlement("noads_purchase_complete", "noads_resotre_complete");
  PlayerRecord().SetNoBanner(true);
  if (auto* ui = IngameUIController::Existing()) {
    ui->SwitchNoads(false);
    ui->SetAdsPointFreeLabel();
  }
  // MarkAsPayer lays the screen out only on a first purchase, so a player who has already paid for
  // something else depends on this call.
  LayOutWithoutAds();
}

void InappManager::ThankForEntitlement(std::string_view boughtTextId, std::string_view restoredTextId) {
  ShowPurchaseInfo(_isRestore ? restoredTextId : boughtTextId);
  // Tells the end of RestorePurchases that something came back, which keeps it from showing
  // "no_item_restore". An entitlement owned already never gets here and does not count.
  if (_isRestore) _existRestoreContent = true;
}

}  // namespace km
