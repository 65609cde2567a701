#pragma once

#include <array>
#include <utility>

#include "core/game_types.h"
#include "drive/soak/journal.h"
#include "engine/ref.h"

namespace km {
class Sheet;
struct PlayerState;
}  // namespace km

namespace km::soak {

/// Compares what was paid for on the store's sheet with what the player record holds. It makes the packs so large that
/// a count tells how many were granted, whatever has been won or spent besides. A difference throws `HarnessError`.
class PaidGoods {
 public:
  /// The six items in lots, the VIP passes, and the two entitlements.
  using Goods = std::array<int, 9>;

  explicit PaidGoods(Journal& journal) : _journal(journal) {}

  /// For every frame. It fails when more is held than was paid for.
  void Watch();
  /// For when every purchase has had its chance to arrive.
  void ExpectAllDelivered() const;
  /// True once after a payment that the store has not delivered.
  bool TakeWithheld() { return std::exchange(_isWithheld, false); }
  /// When the record has changed since the last frame to hold the goods of that copy from the cloud, the copy has been
  /// loaded, and its counts hold from now on. Gives whether it was.
  bool AcceptCloudRecord(const PlayerState& cloud);

 private:
  void WatchStoreSheet();
  void NotePayment(PURCHASE_KIND kind);

  Journal& _journal;
  Ref<Sheet> _sheet;
  /// A payment with a forged receipt counts only towards the most.
  Goods _least{}, _most{};
  Goods _held{};
  bool _hasStarted = false, _isWithheld = false;
};

}  // namespace km::soak
