#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/store.h"

namespace km {

struct HttpRequest;

enum class HttpFault {
  None,
  Refuse,        ///< fails without reaching the server
  LoseReply,     ///< reaches the server, then fails
  SpoilReply,    ///< reaches the server, whose answer arrives in full but cannot be read
  ReplaceReply,  ///< reaches the server, whose answer arrives in full as `Faults::replacedReply`
  Hang,          ///< never ends, and does not count as work under way
};

/// Switches that make the outside services fail, for tests. They take effect at once. To go offline, clear
/// `Device::reachable`.
struct Faults {
  /// Asked once for each HTTP request.
  std::function<HttpFault(const HttpRequest&)> http;
  /// The body of every answer that meets HttpFault::ReplaceReply.
  std::string replacedReply;
  /// When above 0, no time-out or stall limit is longer than this many real seconds.
  double httpTimeLimit = 0;

  bool dependencyCheck = false;
  bool databaseRead = false;
  bool databaseHang = false;
  bool privacyPage = false;

  bool storeInitialize = false;
  bool storeProductsUnavailable = false;
  /// Ends a purchase with this reason instead of opening the sheet.
  std::optional<PurchaseFailureReason> storePurchase;
  /// Receipts get a signature that the backend refuses.
  bool storeForgesReceipts = false;
  /// A paid purchase is recorded but not delivered, as when the game ends at that moment.
  bool storeWithholdsDelivery = false;

  bool adLoad = false;
  bool adShow = false;
  bool signIn = false;
};

}  // namespace km
