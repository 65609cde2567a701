#pragma once

#include <filesystem>
#include <vector>

#include "deals/solver.h"

namespace km::deals {

inline constexpr int kFilesPerMode = 50;
inline constexpr int kDealsPerFile = 100;
/// The seed of the deals that ship with the game.
inline constexpr std::uint32_t kShippedSeed = 1;
/// A deal that needs no longer a search than this has many ways to win, so a person can find one.
inline constexpr SearchLimits kFairDeal{.positions = 400};

/// The text of one deal file: shuffles that a short search wins, each proven by replaying its winning line.
std::string MakeDeckFile(std::uint32_t seed, int drawCount, int fileNumber);

/// Writes OneCard/N.txt and ThreeCard/N.txt below `folder`. Throws when a file cannot be written.
void WriteDeckFiles(const std::filesystem::path& folder, std::uint32_t seed);

struct Survey {
  int won = 0;
  int lost = 0;
  int undecided = 0;
};

/// Solves `count` unfiltered shuffles. About 82 % of draw-three deals can be won: more means a wrong rule.
Survey SurveyShuffles(std::uint32_t seed, int drawCount, int count, SearchLimits limits);

}  // namespace km::deals
