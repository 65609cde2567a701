#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace km {

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

/// The member's name.
std::string_view ToString(PurchaseFailureReason reason);

/// A product as the game registers it.
struct ProductDefinition {
  std::string id;
  std::string storeSpecificId;
  bool consumable = true;

  /// The local store has no catalogue of its own, so the game also gives the price in US cents and the name to show,
  /// which is asked for each time because the language may change.
  int listPrice = 0;
  std::function<std::string()> title;
};

/// A product as the store lists it.
struct StoreProduct {
  ProductDefinition definition;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  bool hasReceipt = false;
  bool availableToPurchase = true;
};

/// A paid purchase.
struct StorePurchase {
  StoreProduct product;
  std::string transactionId;
  /// JSON whose member "Payload" is a JSON text with the members "json" and "signature".
  std::string receipt;
};

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(const std::string& reason)> onInitializeFailed;
  std::function<void(const StorePurchase&)> onPurchase;
  std::function<void(const StoreProduct&, PurchaseFailureReason)> onPurchaseFailed;
};

/// The in-app store. A paid purchase that was not confirmed is delivered again after the next initialisation.
class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;

  /// Empty until the store has initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  /// None for an id that is not listed.
  const StoreProduct* FindProduct(std::string_view id) const;

  /// Ends in `onPurchase` or `onPurchaseFailed`. A product that is not consumable and that the store holds a receipt
  /// for fails as `DuplicateTransaction`, without asking or charging.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  /// Answers a delivery as complete.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;

  /// Delivers every non-consumable product that was bought earlier, then reports the end.
  virtual void RestorePurchases(std::function<void(bool success)> onDone) = 0;
};

}  // namespace km
