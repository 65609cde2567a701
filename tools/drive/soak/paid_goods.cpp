/*
 * Keeps a lower and an upper bound for each good and holds the player record against them. The
 * store sheet's answer is wrapped, so that a payment raises the bounds before the game hears of
 * it. Each frame's watch reads the record and fails above the upper bound; the lower one is
 * checked only on request, since goods may arrive late. A record loaded from the cloud moves both
 * bounds with it.
 */
#include "drive/soak/paid_goods.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/config/firebase_database_manager.h"
#include "engine/scene/scenes.h"
#include "harness/game.h"
#include "platform/overlay/sheet.h"
#include "services/purchase/inapp_manager.h"
#include "widgets/ui_label.h"

namespace km::soak {
namespace {

// The order carries meaning: bundles cover a run of neighbours, the counts end at the VIP passes,
// and everything from kNoAds on is either 0 or 1. The names below and GoodsOf follow the same
// order.
enum Good { kHints, kUndos, kShuffles, kMagics, kKeepers, kTickets, kVipPasses, kNoAds, kDrawSwitch };
constexpr std::array kGoodNames = {"hints",   "undos",      "shuffles", "magics",     "keepers",
                                   "tickets", "VIP passes", "no ads",   "draw switch"};

/// Items. A small pack is one lot, a large one three.
constexpr int kLot = 100'000;
constexpr int kLargePack = 3;

void EnlargePacks(RemoteSettings& packs) {
  packs._hint5Count = packs._undo5Count = packs._shuffle5Count = packs._magic5Count = kLot;
  packs._maintain1Count = packs._rewardskip50Count = kLot;
  packs._hint25Count = packs._undo25Count = packs._shuffle25Count = packs._magic25Count = kLargePack * kLot;
  packs._maintain5Count = packs._rewardskip150Count = kLargePack * kLot;
}

PaidGoods::Goods GoodsOf(const PlayerState& record) {
  // Rounds to the nearest lot, so winnings and spending vanish as long as they stay under half a
  // lot in sum: 100,037 and 99,990 both give 1.
  const auto lots = [](int count) { return (count + kLot / 2) / kLot; };
  return {lots(record._hintItemCount),
          lots(record._undoItemCount),
          lots(record._shuffleItemCount),
          lots(record._magicItemCount),
          lots(record._maintainItemCount),
          lots(record._rewardVideoSkipCount),
          record._userVipPass.vipPurchaseCount,
          record._isNoBanner,
          record._isCardSwitchItem};
}

struct Content {
  PURCHASE_KIND kind;
  Good first, last;
  int amount;
};

using enum PURCHASE_KIND;
// Each good from first to last gets the amount, so SPECIAL adds 3 lots each of hints, undos and
// shuffles. NotePayment uses the row it finds unchecked, so every kind on sale needs one.
constexpr Content kContents[] = {
    {HINT5, kHints, kHints, 1},
    {HINT25, kHints, kHints, kLargePack},
    {UNDO5, kUndos, kUndos, 1},
    {UNDO25, kUndos, kUndos, kLargePack},
    {SHUFFLE5, kShuffles, kShuffles, 1},
    {SHUFFLE25, kShuffles, kShuffles, kLargePack},
    {MAGIC5, kMagics, kMagics, 1},
    {MAGIC25, kMagics, kMagics, kLargePack},
    {MAINTAIN1, kKeepers, kKeepers, 1},
    {MAINTAIN5, kKeepers, kKeepers, kLargePack},
    {MOVIESKIP50, kTickets, kTickets, 1},
    {MOVIESKIP150, kTickets, kTickets, kLargePack},
    {SPECIAL, kHints, kShuffles, kLargePack},
    {ULTIMATESPECIAL, kHints, kMagics, kLargePack},
    {VIPPASS, kVipPasses, kVipPasses, 1},
    {ONECARD, kDrawSwitch, kDrawSwitch, 1},
    {NOADS, kNoAds, kNoAds, 1},
    {NEWNOADS, kNoAds, kNoAds, 1},
};

/// By the name that the player reads.
PURCHASE_KIND ProductOn(const Sheet& sheet) {
  const std::string& title = sheet.Child<UILabel>("popup/Product")->Text();
  for (const StoreProduct& product : Platform::Get().store.Products()) {
    if (product.definition.title() == title) return InappManager::GeProductKind(product.definition.id);
  }
  throw HarnessError(fmt::format("the store offers \"{}\", which it does not list", title));
}

}  // namespace

void PaidGoods::Watch() {
  EnlargePacks(RemoteConfig());
  WatchStoreSheet();
  _held = GoodsOf(PlayerRecord());
  // What the player holds at the first watch counts as paid for.
  if (!std::exchange(_hasStarted, true)) _least = _most = _held;
  for (size_t good = 0; good < _held.size(); ++good) {
    if (_held[good] <= _most[good]) continue;
    throw HarnessError(fmt::format("{}: {} paid for, but {} granted", kGoodNames[good], _most[good], _held[good]));
  }
}

// Judges what the last Watch read, not the record as it is now.
void PaidGoods::ExpectAllDelivered() const {
  for (size_t good = 0; good < _held.size(); ++good) {
    if (_held[good] >= _least[good]) continue;
    throw HarnessError(fmt::format("{}: {} paid for, but only {} held", kGoodNames[good], _least[good], _held[good]));
  }
}

bool PaidGoods::AcceptCloudRecord(const PlayerState& cloud) {
  // The entitlements of both records are kept, so only the counts tell.
  const auto counts = [](const Goods& goods) { return std::span(goods).first(kVipPasses + 1); };
  // Must come before this frame's Watch, which would overwrite the old counts that the change is
  // measured from.
  const Goods held = GoodsOf(PlayerRecord());
  if (!_hasStarted || std::ranges::equal(counts(held), counts(_held)) ||
      !std::ranges::equal(counts(held), counts(GoodsOf(cloud)))) {
    return false;
  }
  // Shifting both bounds keeps what is still owed. With 3 hint lots held, bounds of 3 and 4, and a
  // cloud copy with 1, the bounds become 1 and 2.
  for (int good = kHints; good <= kVipPasses; ++good) {
    _least[good] += held[good] - _held[good];
    _most[good] += held[good] - _held[good];
  }
  _held = held;
  return true;
}

void PaidGoods::WatchStoreSheet() {
  // A sheet already wrapped is left alone; wrapping it twice would count its payment twice.
  const Node* node = _sheet ? nullptr : Scenes::Find("StandIns/StoreSheet");
  if (!node) return;
  _sheet = node->Get<Sheet>();
  _sheet->onAnswer = [this, kind = ProductOn(*_sheet), answer = _sheet->onAnswer](bool buys) {
    // Noted first, as the answer may grant the goods, which would then exceed the upper bound.
    if (buys) NotePayment(kind);
    answer(buys);
  };
}

void PaidGoods::NotePayment(PURCHASE_KIND kind) {
  _journal.Reach("paid for", std::string(NameOf(kind)));
  _isWithheld = Platform::Get().faults.storeWithholdsDelivery;
  const Content& content = *std::ranges::find(kContents, kind, &Content::kind);
  for (int good = content.first; good <= content.last; ++good) {
    // An entitlement bought again, as by NOADS and then NEWNOADS, stays at 1.
    const auto add = [&](Goods& goods) { goods[good] = good >= kNoAds ? 1 : goods[good] + content.amount; };
    add(_most);
    if (!Platform::Get().faults.storeForgesReceipts) add(_least);
  }
}

}  // namespace km::soak
