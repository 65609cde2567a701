/*
 * Holds the fixed table of products and works out what each one grants under the current remote
 * settings. The table ties a purchase kind to its catalogue id, its store id and its analytics
 * event, and the lookups in InappManager walk it through Catalogue. MakeGrantTable combines the
 * counts from the settings with reference prices, then copies the store ids from the table, which
 * is how a store product is later matched to its kind.
 */
#include "services/purchase/catalogue.h"

#include <initializer_list>

#include "core/config/remote_settings.h"
#include "core/saturate.h"

namespace km {
namespace {

using enum PURCHASE_KIND;
using Event = APPSFLYER_EVENT;

// The two big packs are consumed like any other, whatever their ids say.
// clang-format off
constexpr ProductDefine kCatalogue[] = {
  {HINT5,        "consumable_hint5",         "pelhint5",        Event::HINT_5,         true,   99, "hint"},
  {HINT25,       "consumable_hint25",        "pelhint25",       Event::HINT_25,        true,  399, "hint"},
  {UNDO5,        "consumable_undo5",         "pelundo5",        Event::UNDO_5,         true,   99, "undo"},
  {UNDO25,       "consumable_undo25",        "pelundo25",       Event::UNDO_25,        true,  399, "undo"},
  {SHUFFLE5,     "consumable_shuffle5",      "pelshuffle5",     Event::SHUFFLE_5,      true,  199, "shuffle"},
  {SHUFFLE25,    "consumable_shuffle25",     "pelshuffle25",    Event::SHUFFLE_25,     true,  699, "shuffle"},
  {MAGIC5,       "consumable_magic5",        "pelmagic5",       Event::MAGIC_5,        true,  199, "magic"},
  {MAGIC25,      "consumable_magic25",       "pelmagic25",      Event::MAGIC_25,       true,  699, "magic"},
  {SPECIAL,      "nonconsumable_special",    "pelspecial",      Event::SPECIALPACKAGE, true,  999, "shop_special"},
  {ULTIMATESPECIAL, "nonconsumable_ultimatespecial", "pelultimatespecial",
                                                        Event::ULTIMATESPECIALPACKAGE, true, 1299, "shop_ultimate"},
  {MAINTAIN1,    "consumable_maintain1",     "pelmaintain1",    Event::MAINTAIN_1,     true,  199, "shop_keeper"},
  {MAINTAIN5,    "consumable_maintain5",     "pelmaintain5",    Event::MAINTAIN_5,     true,  699, "shop_keeper"},
  {MOVIESKIP50,  "consumable_rewardskip50",  "pelvideoskip50",  Event::MOVIESKIP_50,   true,  299, "shop_ticket"},
  {MOVIESKIP150, "consumable_rewardskip150", "pelvideoskip150", Event::MOVIESKIP_150,  true,  699, "shop_ticket"},
  {VIPPASS,      "consumable_vippass",       "pelvippass",      Event::VIPPASS,        true,  399, "shop_vip_pass"},
  {NOADS,        "nonconsumable_noads",      "pelnoads",        Event::NOADS,          false, 499, "shop_noads"},
  {ONECARD,      "nonconsumable_onecard",    "pelonecard",      Event::ONECARDDRAW,    false, 199, "shop_draw_switch"},
  {NEWNOADS,     "nonconsumable_nonewads",   "pelnewnoads",     Event::NEWNOADS,       false, 499, "shop_noads"},
};
// clang-format on

int Sum(std::initializer_list<int> counts) {
  // The counts come from remote settings, so the sum saturates instead of overflowing.
  int sum = 0;
  for (const int count : counts) AddSaturating(sum, count);
  return sum;
}

}  // namespace

std::string_view NameOf(PURCHASE_KIND kind) {
  // The name is picked by the number of the kind, so this list must keep the order of the enum; a
  // new kind needs its name at the matching place.
  return NameInList(
      "NOADS, ONECARD, HINT5, HINT25, UNDO5, UNDO25, SHUFFLE5, SHUFFLE25, MAGIC5, MAGIC25, SPECIAL, ULTIMATESPECIAL, "
      "NEWNOADS, MAINTAIN1, MAINTAIN5, MOVIESKIP50, MOVIESKIP150, VIPPASS",
      ToInt(kind));
}

int ComparePrice(const PRODUCT_INFO& first, const PRODUCT_INFO& second) {
  // Each comparison counts as 0 or 1: 4.99 against 0.99 gives 1 - 0 = 1, the reverse gives 0 - 1 =
  // -1, and equal prices give 0.
  return (first._price > second._price) - (first._price < second._price);
}

std::span<const ProductDefine> Catalogue() { return kCatalogue; }

GrantTable MakeGrantTable(const RemoteSettings& settings) {
  GrantTable table;
  // The store id starts empty here and is filled in by the loop below.
  const auto add = [&](PURCHASE_KIND kind, int count, float price) { table[kind] = {ToInt(kind), count, price, {}}; };
  // A bundle's count is the total over its items. With 25 each of hints, undos and shuffles the
  // special pack holds 75, and 25 magics bring the ultimate pack to 100. GrantItems turns such a
  // total back into a share for each item.
  const int special = Sum({settings._hint25Count, settings._undo25Count, settings._shuffle25Count});
  add(NOADS, 0, 0);
  add(ONECARD, 0, 0);
  add(HINT5, settings._hint5Count, 1000);
  add(HINT25, settings._hint25Count, 4000);
  add(UNDO5, settings._undo5Count, 1000);
  add(UNDO25, settings._undo25Count, 4000);
  add(SHUFFLE5, settings._shuffle5Count, 2000);
  add(SHUFFLE25, settings._shuffle25Count, 7000);
  add(MAGIC5, settings._magic5Count, 2000);
  add(MAGIC25, settings._magic25Count, 7000);
  add(SPECIAL, special, 9900);
  add(ULTIMATESPECIAL, Sum({special, settings._magic25Count}), 9900);
  add(NEWNOADS, 1, 5000);
  add(MAINTAIN1, settings._maintain1Count, 2000);
  add(MAINTAIN5, settings._maintain5Count, 7000);
  add(MOVIESKIP50, settings._rewardskip50Count, 3000);
  add(MOVIESKIP150, settings._rewardskip150Count, 7000);
  add(VIPPASS, settings._vipPassCount, 3900);

  for (const ProductDefine& product : kCatalogue) {
    // These two keep an empty store id, which RefreshPrice skips, so no entry of the price list is
    // ever given their kind.
    const bool isSold = product.purchaseKind != NOADS && product.purchaseKind != ONECARD;
    if (isSold) table[product.purchaseKind]._storeId = product.stroeId;
  }
  return table;
}

}  // namespace km
