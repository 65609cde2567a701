#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "protocol/api_records.h"

namespace km {

/// A paid purchase that waits for the server to accept it.
struct KeptCompletion {
  PURCHASE_KIND kind = PURCHASE_KIND::NONE;
  ApiPayCompleteRequest request;
};

/// What the preferences remember of purchases, so that each is granted exactly once wherever the game ends. Change it
/// inside a `SecurePrefs::Transaction`, together with whatever the change stands for.
class PurchaseLedger {
 public:
  /// The transactions that have been granted or kept. The store repeats one whose confirmation it missed.
  static constexpr const char* kTakenKey = "PURCHASES_TAKEN";
  /// The store repeats a transaction at its next start, so only the latest ones matter.
  static constexpr size_t kTakenLimit = 32;

  /// A completion is stored as "order|receipt|signature". The oldest of a kind has the kind's name as its key, "HINT5",
  /// and further ones "HINT5_2" and so on. Keeping one twice changes nothing.
  static void Keep(const KeptCompletion& completion);
  static void Forget(const KeptCompletion& completion);
  /// By kind, and then oldest first. Values that cannot be read are passed over.
  static std::vector<KeptCompletion> AllKept();

  /// The oldest ones go beyond the limit, except those that the store has not been told of: it will deliver them again.
  static void MarkTaken(const std::string& transactionId, const std::vector<std::string>& unconfirmed = {});
  static bool IsTaken(const std::string& transactionId);
};

}  // namespace km
