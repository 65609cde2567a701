/*
 * Makes deal files and surveys by shuffling and solving. Both go through ProvenOutcome, so a deal
 * counts as won only after its winning line has been replayed under the rules of Position.
 */
#include "deals/generator.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <set>
#include <stdexcept>

namespace km::deals {
namespace {

Outcome ProvenOutcome(const Deal& deal, int drawCount, SearchLimits limits) {
  const Position start = Position::Dealt(deal, drawCount);
  const Solution solution = Solve(start, limits);
  if (solution.outcome == Outcome::Won && !Wins(start, solution.moves)) {
    throw std::logic_error("the solver's line does not win " + Format(deal));
  }
  return solution.outcome;
}

}  // namespace

std::string MakeDeckFile(std::uint32_t seed, int drawCount, int fileNumber) {
  // Draw mode and file number are part of the seed, so each file has its own sequence and can be
  // made again alone.
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(drawCount), static_cast<std::uint32_t>(fileNumber)};
  std::mt19937_64 random(seeds);
  std::set<std::string> kept;
  std::string text;
  while (std::ssize(kept) < kDealsPerFile) {
    const Deal deal = Shuffle(random);
    // Lost, undecided and repeated deals are dropped, so the loop runs until the file has its full
    // number of distinct deals.
    if (ProvenOutcome(deal, drawCount, kFairDeal) != Outcome::Won || !kept.insert(Format(deal)).second) continue;
    text += (text.empty() ? "" : "@\n") + Format(deal);
  }
  return text + '\n';
}

void WriteDeckFiles(const std::filesystem::path& folder, std::uint32_t seed) {
  for (const auto& [name, drawCount] : {std::pair{"OneCard", 1}, std::pair{"ThreeCard", 3}}) {
    std::filesystem::create_directories(folder / name);
    for (int number = 1; number <= kFilesPerMode; ++number) {
      // The text is complete before the file is opened, so a failed proof does not truncate an
      // existing file.
      const std::string text = MakeDeckFile(seed, drawCount, number);
      auto file = fmt::output_file((folder / name / fmt::format("{}.txt", number)).string());
      file.print("{}", text);
      file.close();
    }
  }
}

Survey SurveyShuffles(std::uint32_t seed, int drawCount, int count, SearchLimits limits) {
  // The draw count is not mixed in, so surveys with one seed judge the same shuffles under
  // different rules.
  std::mt19937_64 random(seed);
  Survey survey;
  for (int i = 0; i < count; ++i) {
    const Outcome outcome = ProvenOutcome(Shuffle(random), drawCount, limits);
    ++(outcome == Outcome::Won ? survey.won : outcome == Outcome::Lost ? survey.lost : survey.undecided);
  }
  return survey;
}

}  // namespace km::deals
