#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/store.h"
#include "services/purchase/catalogue.h"
#include "services/purchase/purchase_ledger.h"

namespace km {

/// Sells the catalogue, one purchase at a time: an order with the payment API, the payment at the store, the
/// completion with the API, and then the goods. From the payment until the goods are saved the purchase stands in the
/// `PurchaseLedger`, and the next run takes up whatever is left there.
class InappManager : public EngineSingleton<InappManager> {
 public:
  // The store and its prices (inapp_manager.cpp).

  /// Connects to the store, or refreshes the counts and prices when that is done.
  void InappInit();
  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController != nullptr; }
  /// Rebuilds the grant table and the price list.
  void RefreshPrice();
  /// The store's product data; none until it has initialised.
  std::optional<std::vector<PRODUCT_INFO>> LogMetaData() const;
  /// Null until the store has initialised.
  const GrantTable* PresnetInfo() const { return _presentInfo ? &*_presentInfo : nullptr; }

  // For what the catalogue or the store lacks these give null, an empty text, NONE or 0.
  static const ProductDefine* GetProductDefine(PURCHASE_KIND kind);
  static std::string GetProductID(PURCHASE_KIND kind);
  static std::string GeProductStoreID(PURCHASE_KIND kind);
  static PURCHASE_KIND GeProductKind(std::string_view productId);
  int GetPresentCount(PURCHASE_KIND kind) const;
  std::string PriceText(PURCHASE_KIND kind) const;

  // Buying (inapp_manager_purchase.cpp).

  void InappPurchase(PURCHASE_KIND kind);
  /// The account that is signed in, or else the record's own id.
  static std::string GetUserId();
  void OnApiPayOrder(const ApiResult& result, const std::optional<ApiPayOrderNotify>& notify);
  /// The store's delivery of a paid purchase.
  void ProcessPurchase(const StorePurchase& purchase);
  /// Only with the other platform's store.
  void RestorePurchases();

  // The goods (inapp_manager_grant.cpp).

  /// Grants the delivered product, or without one `_kind`, and saves.
  void GiveItmeToUser(const StorePurchase* purchase = nullptr);
  /// Grants `_kind` and hides the overlay, with no report of the purchase.
  void InappChargeComplete(bool);
  /// Refreshes the item counts on screen.
  static void SendOffSetItemInfo();

  /// The kind being bought or granted.
  PURCHASE_KIND _kind = PURCHASE_KIND::NONE;
  /// The price list; none until the store has initialised.
  std::optional<std::vector<PRODUCT_INFO>> _info;

 private:
  void OnInitialized();
  std::string ProductTitle(const ProductDefine& product) const;

  void BuyProductID(const std::string& productId);
  void OnPurchaseFailed(PurchaseFailureReason reason);
  /// Tells the store of the deliveries whose ledger entries a flush has stored.
  void ConfirmDeliveries(bool isStored);
  void SendCompletion();
  void OnPayComplete(const ApiResult& result);
  void OnCompletionUnanswered();
  void SaveFailIabInfo();
  void CancelOrder(std::string_view reason);
  void OnCancelOrder(const ApiResult& result);
  void CheckFailIabInfo();
  Routine FailPurchaseRetryProc(std::vector<KeptCompletion> kept);
  void OnPayCompleteFromFail(const KeptCompletion& completion, const ApiResult& result);

  /// Grants a purchase other than the live one, which it leaves undisturbed.
  void GiveEarlierPurchase(PURCHASE_KIND kind);
  /// False when the player owns that entitlement already, and nothing was done.
  bool Grant(PURCHASE_KIND kind);
  void GrantDrawSwitch();
  void GrantNoAds();
  void ThankForEntitlement(std::string_view boughtTextId, std::string_view restoredTextId);

  Store* m_StoreController = nullptr;
  std::optional<GrantTable> _presentInfo;
  std::map<PURCHASE_KIND, PRODUCT_INFO> _metaInfo;

  // The live purchase.
  bool _canNetworkMangerCall = false;  ///< a purchase has been started in this run
  bool _isAtStore = false;             ///< the store has been asked, and has not answered
  std::string _orderId;
  std::optional<StorePurchase> m_Args;
  std::optional<KeptCompletion> _storedRequest;
  int _failCount = 0;  ///< sendings without an answer since the last success or the last completion kept

  /// Deliveries whose ledger entries have not reached the disk yet, so the store still holds them for us.
  std::vector<std::string> _unconfirmed;

  bool _failPurchaseComplete = false;  ///< the next kept completion may be sent
  bool _isRestore = false;
  bool _existRestoreContent = false;
};

}  // namespace km
