#pragma once

#include <vector>

#include "deals/position.h"

namespace km::deals {

struct SearchLimits {
  /// The search gives up after so many positions.
  int positions = 200'000;
  /// Whether cards may come back from the foundations.
  bool takeBack = false;
};

enum class Outcome { Won, Lost, Undecided };

struct Solution {
  Outcome outcome = Outcome::Undecided;
  /// The winning line, draws included.
  std::vector<Move> moves;
};

/// Searches depth first, trying the moves in the order a sensible player would.
Solution Solve(const Position& start, SearchLimits limits = {});

}  // namespace km::deals
