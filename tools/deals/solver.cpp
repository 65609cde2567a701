#include "deals/solver.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace km::deals {
namespace {

constexpr int kTalon = -1;
constexpr int kFoundation = -2;
/// Only cards that go to and fro between foundations and columns make a line this long.
constexpr std::size_t kLongestLine = 300;

/// Which steps are tried first, from the least promising up.
enum Promise {
  kTakeBack,
  kSplitRun,
  kTalonToFoundation,
  kTalonToColumn,
  kEmptyColumn,
  kColumnToFoundation,
  kUncover,  // plus the number of face-down cards in the column
};

/// A move of the search. It plays any card that drawing can reach, so the draws themselves are not searched.
struct Step {
  Card card;
  int from;
  int place;
  int to;
  int promise = 0;
};

std::uint64_t Mix(std::uint64_t value) {
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

/// Equal for positions that differ only in the order of their columns, or by draws that can be repeated.
std::uint64_t Key(const Position& position) {
  std::uint64_t talon = 0;
  for (int i = 0; i < position.talon.Size(); ++i) talon |= std::uint64_t{1} << position.talon[i].Id();
  const bool offBeat = position.wasteSize % position.drawCount != 0 && position.wasteSize != position.talon.Size();
  if (offBeat) talon |= static_cast<std::uint64_t>(position.wasteSize) << kCards;

  std::uint64_t key = Mix(~talon);
  for (const Column& column : position.columns) {
    std::uint64_t hash = column.hidden;
    for (int i = 0; i < column.Size(); ++i) hash = Mix((hash << 6 | hash >> 58) + column[i].Id() + 1);
    key += hash;
  }
  return key;
}

/// Whether drawing alone can bring the card at `place` to the top of the waste.
bool CanDraw(const Position& position, int place) {
  const int size = place + 1;
  const bool inThisPass = size >= position.wasteSize && (size - position.wasteSize) % position.drawCount == 0;
  return inThisPass || size % position.drawCount == 0 || size == position.talon.Size();
}

/// No card will ever need to lie on this one, so sending it home cannot lose the game.
bool IsSafe(const Position& position, Card card) {
  const auto top = [&](int offset) { return position.foundations[(card.SuitIndex() + offset) % kSuits]; };
  return position.FoundationAccepts(card) && std::min(top(1), top(3)) + 2 >= card.rank && top(2) + 3 >= card.rank;
}

std::optional<Step> SafeStep(const Position& position) {
  for (int from = 0; from < kColumns; ++from) {
    const Column& column = position.columns[from];
    if (!column.Empty() && IsSafe(position, column.Top())) {
      return Step{column.Top(), from, column.Size() - 1, kFoundation};
    }
  }
  // In draw three, taking a card out of the talon changes which others can be reached.
  for (int place = 0; position.drawCount == 1 && place < position.talon.Size(); ++place) {
    if (IsSafe(position, position.talon[place])) return Step{position.talon[place], kTalon, place, kFoundation};
  }
  return std::nullopt;
}

void AddForEachColumn(const Position& position, Step step, std::vector<Step>& steps) {
  for (step.to = 0; step.to < kColumns; ++step.to) {
    if (!position.columns[step.to].Accepts(step.card)) continue;
    steps.push_back(step);
    if (step.card.rank == kKing) break;  // one empty column is as good as another
  }
}

void AddColumnSteps(const Position& position, int from, std::vector<Step>& steps) {
  const Column& column = position.columns[from];
  if (column.Empty()) return;
  const int top = column.Size() - 1;
  const int uncover = kUncover + column.hidden;
  if (position.FoundationAccepts(column.Top())) {
    const bool uncovers = top > 0 && top == column.hidden;
    steps.push_back({column.Top(), from, top, kFoundation, uncovers ? uncover : kColumnToFoundation});
  }
  if (column.hidden > 0 || column[0].rank != kKing) {
    AddForEachColumn(
        position, {column[column.hidden], from, column.hidden, 0, column.hidden > 0 ? uncover : kEmptyColumn}, steps);
  }
  // Splitting a run only helps when the card that it frees can go home.
  for (int place = column.hidden + 1; place <= top; ++place) {
    if (position.FoundationAccepts(column[place - 1])) {
      AddForEachColumn(position, {column[place], from, place, 0, kSplitRun}, steps);
    }
  }
}

void AddTalonSteps(const Position& position, std::vector<Step>& steps) {
  for (int place = 0; place < position.talon.Size(); ++place) {
    if (!CanDraw(position, place)) continue;
    const Card card = position.talon[place];
    if (position.FoundationAccepts(card)) steps.push_back({card, kTalon, place, kFoundation, kTalonToFoundation});
    AddForEachColumn(position, {card, kTalon, place, 0, kTalonToColumn}, steps);
  }
}

void AddTakeBackSteps(const Position& position, std::vector<Step>& steps) {
  for (int suit = 0; suit < kSuits; ++suit) {
    const Card card{static_cast<Suit>(suit), position.foundations[suit]};
    if (card.rank > kAce) AddForEachColumn(position, {card, kFoundation, 0, 0, kTakeBack}, steps);
  }
}

std::vector<Step> Steps(const Position& position, bool takeBack) {
  if (const auto safe = SafeStep(position)) return {*safe};
  std::vector<Step> steps;
  for (int from = 0; from < kColumns; ++from) AddColumnSteps(position, from, steps);
  AddTalonSteps(position, steps);
  if (takeBack) AddTakeBackSteps(position, steps);
  std::ranges::stable_sort(steps, std::greater{}, &Step::promise);
  return steps;
}

Position After(Position position, const Step& step) {
  if (step.from >= 0 && step.to >= 0) {
    position.MoveRun(step.from, step.place, step.to);
    return position;
  }
  if (step.from == kTalon) {
    position.TakeFromTalon(step.place);
  } else if (step.from == kFoundation) {
    --position.foundations[step.card.SuitIndex()];
  } else {
    position.Lift(step.from, step.place);
  }
  if (step.to == kFoundation) {
    ++position.foundations[step.card.SuitIndex()];
  } else {
    position.columns[step.to].Push(step.card);
  }
  return position;
}

/// Spells the steps out as a player's moves.
std::vector<Move> Moves(Position position, std::span<const Step> steps) {
  std::vector<Move> moves;
  for (const Step& step : steps) {
    while (step.from == kTalon && position.wasteSize != step.place + 1) position.Play(moves.emplace_back());
    moves.push_back(step.to == kFoundation ? Move{Move::Kind::ToFoundation, step.card}
                                           : Move{Move::Kind::ToColumn, step.card, step.to});
    position = After(position, step);
  }
  return moves;
}

class Search {
 public:
  explicit Search(SearchLimits limits) : _limits(limits) {}

  Solution Run(const Position& start) {
    if (Visit(start)) return {Outcome::Won, Moves(start, _line)};
    return {_cutShort ? Outcome::Undecided : Outcome::Lost};
  }

 private:
  bool Visit(const Position& position) {
    if (position.IsWon()) return true;
    if (std::ssize(_seen) >= _limits.positions || _line.size() >= kLongestLine) {
      _cutShort = true;
      return false;
    }
    if (!_seen.insert(Key(position)).second) return false;
    for (const Step& step : Steps(position, _limits.takeBack)) {
      _line.push_back(step);
      if (Visit(After(position, step))) return true;
      _line.pop_back();
    }
    return false;
  }

  SearchLimits _limits;
  std::unordered_set<std::uint64_t> _seen;
  std::vector<Step> _line;
  bool _cutShort = false;
};

}  // namespace

Solution Solve(const Position& start, SearchLimits limits) { return Search(limits).Run(start); }

}  // namespace km::deals
