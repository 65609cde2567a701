/*
 * Command line for the deal tools: `write` makes the deal files and `survey` counts winnable
 * shuffles. Options are stored in local variables that the callbacks capture by reference, and the
 * callbacks run inside parse, once the options are read.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "deals/generator.h"

int main(int argc, char** argv) {
  using namespace km::deals;

  CLI::App app{"Makes and examines the prepared deals of Kestrelmoor."};
  // Exactly one subcommand must be given.
  app.require_subcommand(1);
  std::uint32_t seed = kShippedSeed;
  app.add_option("--seed", seed, "The same seed gives the same deals")->capture_default_str();

  std::filesystem::path folder;
  CLI::App* write = app.add_subcommand("write", "Write the deal files of both draw modes");
  write->add_option("folder", folder, "Where to write them, usually assets/Deck")->required();
  write->callback([&] { WriteDeckFiles(folder, seed); });

  int drawCount = 3;
  int count = 1000;
  SearchLimits limits;
  CLI::App* survey = app.add_subcommand("survey", "Count how many random shuffles can be won");
  survey->add_option("--draw", drawCount, "Cards in a draw")->check(CLI::IsMember({1, 3}))->capture_default_str();
  survey->add_option("--count", count, "Shuffles to solve")->check(CLI::PositiveNumber)->capture_default_str();
  survey->add_option("--positions", limits.positions, "Give a deal up after so many")->capture_default_str();
  survey->add_flag("--take-back", limits.takeBack, "Let cards come back from the foundations");
  survey->callback([&] {
    const Survey result = SurveyShuffles(seed, drawCount, count, limits);
    fmt::print("{} won, {} lost, {} undecided\n", result.won, result.lost, result.undecided);
  });

  try {
    // A request for help also arrives as a ParseError, and app.exit prints it and picks the exit
    // code. ParseError derives from std::exception, so it must be caught first; other failures,
    // such as an unwritable file, return 1.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
