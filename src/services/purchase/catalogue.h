#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/game_types.h"
#include "services/analytics/attribution_event.h"

namespace km {

struct RemoteSettings;

inline constexpr int kPurchaseKindCount = ToInt(PURCHASE_KIND::VIPPASS) + 1;

/// The member's name, such as "HINT5"; empty for NONE.
std::string_view NameOf(PURCHASE_KIND kind);

/// One product of the catalogue.
struct ProductDefine {
  PURCHASE_KIND purchaseKind;
  const char* productId;
  const char* stroeId;  ///< the store's own id, which orders name too
  APPSFLYER_EVENT adjustEvent;
  bool isConsume;

  // What the local store shows.
  int listPrice;  ///< US cents
  const char* nameTextId;
};

/// What a product grants.
struct PRESENT_INFO {
  int _index = 0;  ///< the number of its kind
  int _count = 0;
  float _price = 0;      ///< for reference; the store's price is the one shown
  std::string _storeId;  ///< empty for the two products that are no longer sold
};
using GrantTable = std::map<PURCHASE_KIND, PRESENT_INFO>;

/// What the store says of a product.
struct PRODUCT_INFO {
  double _price = 0;
  std::string _priceString;
  std::string _id;  ///< the store's own
  bool _hasReceipt = false;
  int _presentCount = 0;
  PURCHASE_KIND _purchaseKind = PURCHASE_KIND::NONE;
  std::string _currency;
};

/// 1 when the first is dearer, -1 when it is cheaper, else 0.
int ComparePrice(const PRODUCT_INFO& first, const PRODUCT_INFO& second);

/// Every product, in the order in which the store learns of them.
std::span<const ProductDefine> Catalogue();

/// An entry for every kind, with the counts that `settings` give.
GrantTable MakeGrantTable(const RemoteSettings& settings);

}  // namespace km
