/*
 * Runs purchases locally, from the purchase sheet to a signed receipt, and saves them so that they
 * survive a restart. Each payment becomes a transaction in _unconfirmed, where it stays until
 * ConfirmPurchase; products that are not consumable also enter _owned, from which they can be
 * restored. Initialize must list the products first, because purchases and deliveries are matched
 * against that list. Listeners are called from dispatcher runs.
 */
#include "platform/local/local_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "protocol/receipt.h"

namespace km {
namespace {

constexpr size_t kTransactionIdLength = 20;
constexpr int kCentsPerDollar = 100;

}  // namespace

LocalStore::LocalStore(LocalContext& context) : _context(context), _file(context.dataFolder / "store.json") { Load(); }

void LocalStore::Load() {
  const Json document = TryParseJson(ReadFile(_file).value_or("")).value_or(Json());
  const auto read = [&](const char* name, Transactions& transactions) {
    const Json* object = FindMember(document, name);
    // A member that is missing or is no object leaves its map empty.
    if (!object || !object->is_object()) return;
    for (const auto& [id, product] : object->items()) ReadJson(product, transactions[id]);
  };
  read("unconfirmed", _unconfirmed);
  read("owned", _owned);
}

bool LocalStore::Save() {
  // The flags depend on both maps, so they are renewed with each save, and callers of Products see
  // the current state.
  for (StoreProduct& product : _products) product.hasReceipt = HoldsReceipt(product.definition);
  return WriteFile(_file, WriteJson({{"unconfirmed", _unconfirmed}, {"owned", _owned}}, 2));
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
  _listener = std::move(listener);
  // A second answer would deliver the unconfirmed purchases twice.
  if (std::exchange(_isInitializing, true)) return;
  _context.dispatcher.Post([this, products = std::move(products)] {
    _isInitializing = false;
    if (_context.faults.storeInitialize || !_context.device.reachable) {
      if (_listener.onInitializeFailed) _listener.onInitializeFailed("PurchasingUnavailable");
      return;
    }
    List(products);
    if (_listener.onInitialized) _listener.onInitialized();
    // Purchases left unconfirmed by an earlier run come again here. This follows List, which fills
    // the products that Deliver searches, and the posted purchases arrive after onInitialized.
    Deliver(_unconfirmed);
  });
}

void LocalStore::List(const std::vector<ProductDefinition>& definitions) {
  _products.clear();
  for (const ProductDefinition& definition : definitions) {
    // Prices are whole cents: 499 gives 4.99 and "$4.99", and 5 gives "$0.05", as the remainder is
    // padded to two digits.
    const int cents = definition.listPrice;
    _products.push_back({
        .definition = definition,
        .localizedPrice = static_cast<double>(cents) / kCentsPerDollar,
        .localizedPriceString = fmt::format("${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar),
        .isoCurrencyCode = "USD",
        .hasReceipt = HoldsReceipt(definition),
        .availableToPurchase = !_context.faults.storeProductsUnavailable,
    });
  }
}

bool LocalStore::HoldsReceipt(const ProductDefinition& product) const {
  const auto isOfProduct = [&](const auto& transaction) { return transaction.second == product.storeSpecificId; };
  return std::ranges::any_of(_owned, isOfProduct) || std::ranges::any_of(_unconfirmed, isOfProduct);
}

// The first obstacle found is the one reported. A null product, meaning an unknown id, always
// meets one, so InitiatePurchase goes on only with a listed product.
std::optional<PurchaseFailureReason> LocalStore::ObstacleTo(const StoreProduct* product) const {
  using enum PurchaseFailureReason;
  if (_context.faults.storePurchase) return _context.faults.storePurchase;
  if (!_context.device.reachable) return PurchasingUnavailable;
  if (!product || !product->availableToPurchase) return ProductUnavailable;
  // A product sold for good is paid for once: the store's receipt holds it, granted or not.
  if (!product->definition.consumable && HoldsReceipt(product->definition)) return DuplicateTransaction;
  if (_isSheetOpen) return ExistingPurchasePending;
  return std::nullopt;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  const StoreProduct* listed = FindProduct(productId);
  // A copy is kept because the sheet answers later, when List may have rebuilt the products and
  // left the pointer dangling. An unknown id gets a product with just that id, for the failure
  // notice.
  const StoreProduct product = listed ? *listed : StoreProduct{.definition = {.id = productId}};
  if (const auto obstacle = ObstacleTo(listed)) {
    return _context.dispatcher.Post(_listener.onPurchaseFailed, product, *obstacle);
  }

  _isSheetOpen = true;
  const std::string title = product.definition.title ? product.definition.title() : productId;
  _context.screens.ShowPurchase(title, product.localizedPriceString, [this, product](bool buy) {
    _isSheetOpen = false;
    if (buy) return Pay(product);
    _context.dispatcher.Post(_listener.onPurchaseFailed, product, PurchaseFailureReason::UserCancelled);
  });
}

void LocalStore::Pay(const StoreProduct& product) {
  const std::string id = crypto::RandomText(kTransactionIdLength);
  const std::string& storeId = product.definition.storeSpecificId;
  _unconfirmed[id] = storeId;
  // Both maps use the same transaction id. A consumable is left out here, so nothing of it remains
  // once it is confirmed.
  if (!product.definition.consumable && !product.hasReceipt) _owned[id] = storeId;
  if (!Save()) {
    // A payment that could not be saved is taken back from both maps, so it is neither delivered
    // nor restored.
    _unconfirmed.erase(id);
    _owned.erase(id);
    return _context.dispatcher.Post(_listener.onPurchaseFailed, product, PurchaseFailureReason::PaymentDeclined);
  }
  // If delivery is withheld, the purchase is already saved as unconfirmed and arrives after a
  // later Initialize.
  if (!_context.faults.storeWithholdsDelivery) Deliver({{id, storeId}});
}

void LocalStore::Deliver(const Transactions& transactions) {
  for (const auto& [id, storeId] : transactions) {
    for (const StoreProduct& product : _products) {
      // A transaction whose product is not listed is passed over, but stays in its map.
      if (product.definition.storeSpecificId != storeId) continue;
      _context.dispatcher.Post(_listener.onPurchase, StorePurchase{product, id, Receipt(id, storeId)});
    }
  }
}

std::string LocalStore::Receipt(const std::string& transactionId, const std::string& storeId) const {
  const std::string key = _context.faults.storeForgesReceipts ? "another store" : _context.settings.storeKey;
  const SignedPurchase purchase = SignPurchase({transactionId, storeId}, key);
  // The payload is JSON text inside a JSON string, so a reader must parse the receipt and then the
  // payload.
  const std::string payload = WriteJson({{"json", purchase.json}, {"signature", purchase.signature}});
  return WriteJson({{"Store", "Local"}, {"TransactionID", transactionId}, {"Payload", payload}});
}

void LocalStore::ConfirmPurchase(const std::string& transactionId) {
  // An unknown or repeated id erases nothing and so causes no write. The entry in _owned stays for
  // restoring.
  if (_unconfirmed.erase(transactionId) > 0) Save();
}

void LocalStore::RestorePurchases(std::function<void(bool)> onDone) {
  const bool isAvailable = !_products.empty() && _context.device.reachable;
  // Owned purchases go out under their original transaction ids and are posted before onDone, so
  // they arrive first.
  if (isAvailable) Deliver(_owned);
  _context.dispatcher.Post(std::move(onDone), isAvailable);
}

}  // namespace km
