#pragma once

#include <map>

#include "platform/local/context.h"
#include "platform/store.h"

namespace km {

/// A store that charges nothing. It asks in a sheet, signs its receipts with the store key, and keeps the unconfirmed
/// purchases and the owned products in "store.json".
class LocalStore final : public Store {
 public:
  explicit LocalStore(LocalContext& context);

  void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPurchase(const std::string& transactionId) override;
  void RestorePurchases(std::function<void(bool)> onDone) override;

 private:
  /// The store's id of the product for each transaction id.
  using Transactions = std::map<std::string, std::string>;

  void Load();
  bool Save();
  void List(const std::vector<ProductDefinition>& definitions);
  bool HoldsReceipt(const ProductDefinition& product) const;
  std::optional<PurchaseFailureReason> ObstacleTo(const StoreProduct* product) const;
  void Pay(const StoreProduct& product);
  void Deliver(const Transactions& transactions);
  std::string Receipt(const std::string& transactionId, const std::string& storeId) const;

  LocalContext& _context;
  const std::filesystem::path _file;
  StoreListener _listener;
  std::vector<StoreProduct> _products;
  Transactions _unconfirmed;
  Transactions _owned;
  bool _isInitializing = false;
  bool _isSheetOpen = false;
};

}  // namespace km
