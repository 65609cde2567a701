// Starting the store, and what it and the catalogue say of the products.

#include "services/purchase/inapp_manager.h"

#include <algorithm>

#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "platform/platform.h"
#include "services/purchase/item_pack.h"

namespace km {

void InappManager::InappInit() {
  if (IsInitialized()) {
    RefreshPrice();
  } else {
    InitializePurchasing();
  }
}

void InappManager::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<ProductDefinition> products;
  for (const ProductDefine& product : Catalogue()) {
    // The title is a function, so its text and count are those in force when it is called. The row
    // it refers to belongs to the constant catalogue and outlives the listener.
    products.push_back({.id = product.productId,
                        .storeSpecificId = product.stroeId,
                        .consumable = product.isConsume,
                        .listPrice = product.listPrice,
                        .title = [&product] { return Instance()->ProductTitle(product); }});
  }
  StoreListener listener;
  listener.onInitialized = Bind([this] { OnInitialized(); });
  // The next start of the stage asks again.
  listener.onInitializeFailed = [](const std::string& reason) { Log::Info("The store did not start: {}", reason); };
  listener.onPurchase = Bind([this](const StorePurchase& purchase) { ProcessPurchase(purchase); });
  listener.onPurchaseFailed =
      Bind([this](const StoreProduct&, PurchaseFailureReason reason) { OnPurchaseFailed(reason); });
  Platform::Get().store.Initialize(std::move(products), std::move(listener));
}

// Only a pack with a single sort of item shows its count, as in "name ×5"; for a bundle the count
// would be the total over different items, so it shows the name alone, as do products without a
// pack.
std::string InappManager::ProductTitle(const ProductDefine& product) const {
  const std::string& name = GameText(product.nameTextId);
  const ItemPack* pack = ItemPack::Of(product.purchaseKind);
  return pack && pack->items.size() == 1 ? Format("{0} ×{1:N0}", name, GetPresentCount(product.purchaseKind)) : name;
}

void InappManager::OnInitialized() {
  // Setting this pointer is what makes IsInitialized true. It has to come before RefreshPrice,
  // which would otherwise leave the price list empty.
  m_StoreController = &Platform::Get().store;
  _metaInfo.clear();
  for (const StoreProduct& product : m_StoreController->Products()) {
    const PURCHASE_KIND kind = GeProductKind(product.definition.id);
    // A store product whose id is not in the catalogue is left out.
    if (kind == PURCHASE_KIND::NONE) continue;
    _metaInfo[kind] = {._price = product.localizedPrice,
                       ._priceString = product.localizedPriceString,
                       ._id = product.definition.storeSpecificId,
                       ._hasReceipt = product.hasReceipt,
                       ._currency = product.isoCurrencyCode};
  }
  RefreshPrice();
  // Completions left by an earlier run are sent again last, once the grant table and the price
  // list are in place.
  CheckFailIabInfo();
}

void InappManager::RefreshPrice() {
  // The grant table needs only the remote settings and is rebuilt in any case; the price list also
  // needs the store.
  _presentInfo = MakeGrantTable(RemoteConfig());
  _info = LogMetaData();
  if (!_info) return;
  for (PRODUCT_INFO& product : *_info) {
    for (const auto& [kind, present] : *_presentInfo) {
      // The match goes by the store's own id, so "pelhint5" gives HINT5. An entry that matches
      // nothing keeps the kind NONE.
      if (!present._storeId.empty() && present._storeId == product._id) product._purchaseKind = kind;
    }
  }
}

std::optional<std::vector<PRODUCT_INFO>> InappManager::LogMetaData() const {
  if (!IsInitialized()) return std::nullopt;
  std::vector<PRODUCT_INFO> products;
  // The map is sorted by kind, so the list follows the numbers of the enum, not the order of the
  // catalogue.
  for (const auto& [kind, product] : _metaInfo) products.push_back(product);
  return products;
}

const ProductDefine* InappManager::GetProductDefine(PURCHASE_KIND kind) {
  const auto found = std::ranges::find(Catalogue(), kind, &ProductDefine::purchaseKind);
  return found == Catalogue().end() ? nullptr : &*found;
}

std::string InappManager::GetProductID(PURCHASE_KIND kind) {
  const ProductDefine* product = GetProductDefine(kind);
  return product ? product->productId : "";
}

std::string InappManager::GeProductStoreID(PURCHASE_KIND kind) {
  const ProductDefine* product = GetProductDefine(kind);
  return product ? product->stroeId : "";
}

// Expects the catalogue id, such as "consumable_hint5"; the store's own "pelhint5" gives NONE.
PURCHASE_KIND InappManager::GeProductKind(std::string_view productId) {
  for (const ProductDefine& product : Catalogue()) {
    if (product.productId == productId) return product.purchaseKind;
  }
  return PURCHASE_KIND::NONE;
}

int InappManager::GetPresentCount(PURCHASE_KIND kind) const {
  // A kind without an entry, such as NONE, counts as 0.
  const auto countIn = [kind](const GrantTable& table) { return table.contains(kind) ? table.at(kind)._count : 0; };
  // A store may deliver before it reports that it is ready.
  return _presentInfo ? countIn(*_presentInfo) : countIn(MakeGrantTable(RemoteConfig()));
}

std::string InappManager::PriceText(PURCHASE_KIND kind) const {
  const auto found = _metaInfo.find(kind);
  // Only products that the store has reported have a price text; the list price of the catalogue
  // does not stand in for it.
  return found == _metaInfo.end() ? "" : found->second._priceString;
}

}  // namespace km
