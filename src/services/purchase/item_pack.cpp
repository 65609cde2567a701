/*
 * Maps a product kind to the items it grants and to its two texts. A pack holds pointers to the
 * PlayData methods that take a count, so the code that grants a purchase can call each of them
 * with the same share. The packs hold vectors built during static initialisation, so `Of` must not
 * be used by another unit's static initialisers.
 */
#include "services/purchase/item_pack.h"

#include "core/record/play_data.h"

namespace km {
namespace {

constexpr ItemPack::AddItem kHint = &PlayData::SetHintItem, kUndo = &PlayData::SetUndoItem,
                            kShuffle = &PlayData::SetShuffleItem, kMagic = &PlayData::SetMagicItem;

const ItemPack kHints{{kHint}, "hint_purchase", "hint_purchase_complete"};
const ItemPack kUndos{{kUndo}, "undo_purchase", "purchase_undo_complete"};
const ItemPack kShuffles{{kShuffle}, "shuffle_purchase", "shuffle_purchase_complete"};
const ItemPack kMagics{{kMagic}, "magic_purchase", "magic_purchase_complete"};
const ItemPack kKeepers{{&PlayData::SetMaintainItem}, "maintain_purchase", "maintain_purchase_complete"};
const ItemPack kTickets{{&PlayData::SetRewardVideoSkip}, "rewardskip_purchase", "rewardskip_purchase_complete"};
// The share divides by the three entries here: a count of 15 gives 5 of each, and so does 16,
// since the division drops the rest.
const ItemPack kSpecial{{kHint, kUndo, kShuffle}, "purchase_special_package", "item_set_purchase_complete"};
const ItemPack kUltimate{
    {kHint, kUndo, kShuffle, kMagic}, "purchase_ultimatespecial_package", "item_ultimate_set_purchase_complete"};

}  // namespace

const ItemPack* ItemPack::Of(PURCHASE_KIND kind) {
  using enum PURCHASE_KIND;
  if (kind == HINT5 || kind == HINT25) return &kHints;
  if (kind == UNDO5 || kind == UNDO25) return &kUndos;
  if (kind == SHUFFLE5 || kind == SHUFFLE25) return &kShuffles;
  if (kind == MAGIC5 || kind == MAGIC25) return &kMagics;
  if (kind == MAINTAIN1 || kind == MAINTAIN5) return &kKeepers;
  if (kind == MOVIESKIP50 || kind == MOVIESKIP150) return &kTickets;
  if (kind == SPECIAL) return &kSpecial;
  if (kind == ULTIMATESPECIAL) return &kUltimate;
  // NEWNOADS, for one, ends here, so test the result before reading it.
  return nullptr;
}

}  // namespace km
