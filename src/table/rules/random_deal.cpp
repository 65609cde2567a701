/*
 * Draws cards without replacement from a bag that holds one full deck. RandomDeal empties such a
 * bag into a list, while DrawPresetCards takes a few kings and aces out of a bag of its own and
 * gives each a place.
 */
#include "table/rules/random_deal.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/random.h"

namespace km {
namespace {

// Indexed by CARD_KIND, so both must keep the same order.
constexpr std::array kSuitOfKind{POOL_NAME::HEART, POOL_NAME::SPADE, POOL_NAME::DIAMOND, POOL_NAME::CLOVER};
constexpr int kDeepStockPlaces = 19;
constexpr int kFirstHighStockPlace = 20;

/// The cards that are still to be dealt.
class CardBag {
 public:
  CardBag() : _numbers(kCardCount) {
    std::iota(_numbers.begin(), _numbers.end(), 0);
    for (std::vector<int>& ranks : _ranks) {
      ranks.resize(kKingRank);
      std::iota(ranks.begin(), ranks.end(), kAceRank);
    }
  }

  /// Each suit is as likely as it has cards left.
  CARD_KIND RandomKind() const { return KindOf(Random::Pick(_numbers)); }
  int Left(CARD_KIND kind) const { return static_cast<int>(_ranks[ToInt(kind)].size()); }

  /// Takes the card at `place` among the suit's ranks, which are in rising order.
  CompleteCardInfo Take(CARD_KIND kind, int place) {
    std::vector<int>& ranks = _ranks[ToInt(kind)];
    const CompleteCardInfo card{kSuitOfKind[ToInt(kind)], ranks[place]};
    ranks.erase(ranks.begin() + place);
    // Removes the first number of the suit, whichever rank was taken. The numbers serve as weights
    // for RandomKind, so it is enough that each suit has as many of them as it has ranks left.
    _numbers.erase(std::ranges::find(_numbers, kind, KindOf));
    return card;
  }

 private:
  // 27 / 13 is 2, which is DIAMOND.
  static CARD_KIND KindOf(int number) { return static_cast<CARD_KIND>(number / kKingRank); }

  std::vector<int> _numbers;
  std::array<std::vector<int>, kSuitOfKind.size()> _ranks;
};

bool Happens(int percent) { return Random::Range(0, 99) < percent; }

// Draws again until the place is free. This ends because at most three of the 19 places are taken
// when it is called.
int FreeDeepStockPlace(const std::vector<PresetCards::Card>& taken) {
  while (true) {
    const int place = Random::Range(0, kDeepStockPlaces);
    if (std::ranges::find(taken, place, &PresetCards::Card::x) == taken.end()) return place;
  }
}

}  // namespace

std::vector<CompleteCardInfo> RandomDeal() {
  CardBag bag;
  std::vector<CompleteCardInfo> cards;
  while (cards.size() < kCardCount) {
    const CARD_KIND kind = bag.RandomKind();
    // The suit is weighted by its cards left and the rank is drawn evenly, so each remaining card
    // is equally likely.
    cards.push_back(bag.Take(kind, Random::Range(0, bag.Left(kind))));
  }
  return cards;
}

PresetCards DrawPresetCards(int percentA, int percentB, int percentC) {
  CardBag bag;
  PresetCards preset;
  for (const CARD_KIND kind : {CARD_KIND::HEART, CARD_KIND::SPADE, CARD_KIND::DIAMOND, CARD_KIND::CLOVER}) {
    // The last of the rising ranks is the king, as nothing else has been taken from this suit yet.
    if (Happens(percentC)) preset.c.push_back({bag.Take(kind, bag.Left(kind) - 1), FreeDeepStockPlace(preset.c)});
  }

  std::optional<CARD_KIND> kindOfA;
  if (Happens(percentA)) {
    const int column = Random::Range(0, kColumnCount);
    // One of the column's last three rows: column 5 gives 3 to 5, and column 1 gives 0 or 1.
    const int row = Random::Range(std::max(column - 2, 0), column + 1);
    kindOfA = bag.RandomKind();
    // Place 0 is the ace, since at most the king has left the suit.
    preset.a = {bag.Take(*kindOfA, 0), column, row};
  }

  if (Happens(percentB)) {
    // Places 20 to 23 of the 24, clear of the kings' 0 to 18.
    const int place = Random::Range(kFirstHighStockPlace, kCardCount - kFirstStockIndex);
    // Without a first ace kindOfA is empty and equals no suit, so the first draw stands.
    CARD_KIND kind = bag.RandomKind();
    while (kind == kindOfA) kind = bag.RandomKind();
    preset.b = {bag.Take(kind, 0), place};
  }
  return preset;
}

}  // namespace km
