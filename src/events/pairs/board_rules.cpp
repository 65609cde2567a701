/*
 * Draws the faces of a board and computes deal speed and period ends for the pair game, keeping no
 * state of its own.
 */
#include "events/pairs/board_rules.h"

#include <algorithm>
#include <numeric>

#include "base/parse.h"
#include "engine/random.h"

namespace km {
namespace {

std::vector<int> Sequence(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

}  // namespace

std::vector<int> DrawFaces(int pairCount) {
  std::vector<int> unusedFaces = Sequence(kEventFaceCount);
  std::vector<int> faces(2 * pairCount);
  // Needs a pairCount of at most 21, since no face is drawn for two pairs. Three pairs start as a
  // b c a b c.
  for (int pair = 0; pair < pairCount; ++pair) faces[pair] = faces[pairCount + pair] = Random::TakeFrom(unusedFaces);

  std::vector<int> partners = Sequence(2 * pairCount);
  for (int& face : faces) std::swap(face, faces[Random::TakeFrom(partners)]);
  return faces;
}

float DealInterval(int cardCount) {
  if (cardCount <= 12) return 0.1f;
  return cardCount <= 24 ? 0.05f : 0.02f;
}

// With 30 minutes added at 10:20, an end at 10:40 moves to 11:10 and one at 10:00 to 10:50.
DateTime ExtendedEnd(DateTime end, DateTime now, int minutes) { return std::max(end, now).AddMinutes(minutes); }

std::string ExtendedEndText(std::string_view end, DateTime now, int minutes) {
  return std::to_string(ExtendedEnd(DateTime(TryParseLong(end).value_or(0)), now, minutes).Ticks());
}

}  // namespace km
