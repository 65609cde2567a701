/*
 * Names purchase failures and finds listed products by id.
 */
#include "platform/store.h"

namespace km {

std::string_view ToString(PurchaseFailureReason reason) {
  // Indexed by the enum's value, so the order must match: UserCancelled is 4 and takes the fifth
  // entry.
  static constexpr std::string_view kNames[] = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return kNames[static_cast<size_t>(reason)];
}

const StoreProduct* Store::FindProduct(std::string_view id) const {
  for (const StoreProduct& product : Products()) {
    // Points into the list itself, so the result holds only while that list is unchanged.
    if (product.definition.id == id) return &product;
  }
  return nullptr;
}

}  // namespace km
