/*
 * Signs a purchase by serializing it and taking an HMAC of that exact text, and reads one back
 * only after its signature matches.
 */
#include "protocol/receipt.h"

#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/json.h"

namespace km {

SignedPurchase SignPurchase(const PurchaseData& purchase, std::string_view storeKey) {
  const std::string json = WriteJson({{"transactionId", purchase.transactionId}, {"productId", purchase.productId}});
  return {json, crypto::HmacSha256Hex(storeKey, json)};
}

std::optional<PurchaseData> VerifyPurchase(const SignedPurchase& purchase, std::string_view storeKey) {
  // The received text is hashed as it stands, before any parsing, so even reformatted JSON with
  // equal values fails here.
  if (!crypto::SecretsEqual(purchase.signature, crypto::HmacSha256Hex(storeKey, purchase.json))) return std::nullopt;
  const std::optional<Json> json = TryParseJson(purchase.json);
  PurchaseData data;
  if (!json || !ReadMember(*json, "transactionId", data.transactionId)) return std::nullopt;
  if (!ReadMember(*json, "productId", data.productId)) return std::nullopt;
  return data;
}

}  // namespace km
