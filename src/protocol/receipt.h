#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace km {

/// What the local store attests about a payment.
struct PurchaseData {
  std::string transactionId;
  std::string productId;  ///< the store's own id of the product
};

/// Purchase data as JSON, with the HMAC-SHA-256 of that text under the store's key.
struct SignedPurchase {
  std::string json;
  std::string signature;
};

SignedPurchase SignPurchase(const PurchaseData& purchase, std::string_view storeKey);

/// None unless the signature is the store's.
std::optional<PurchaseData> VerifyPurchase(const SignedPurchase& purchase, std::string_view storeKey);

}  // namespace km
