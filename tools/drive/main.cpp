/*
 * Turns the command line into one of three runs, tour, bench or soak, and the result into an exit
 * status. Run binds the options to local variables, parses, and then hands them to the chosen run.
 * The replaced operator new counts its calls in `allocations`, which the benchmark reads through a
 * lambda.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <new>

#include "drive/bench.h"
#include "drive/endurance.h"
#include "drive/soak.h"
#include "drive/tour.h"

namespace {

// Each thread has its own count, so no locking is needed, and the lambda passed to Bench gives the
// count of whichever thread calls it.
thread_local std::int64_t allocations = 0;

int RunTour(km::Tour& tour, const std::string& only) {
  const std::vector<std::string> faults = tour.Run(only);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
  CLI::App command("Plays Kestrelmoor without a window.", "kestrelmoor-drive");
  command.set_version_flag("--version", "Kestrelmoor " KESTRELMOOR_VERSION);
  // Exactly one subcommand must be given, so the end of Run can take it for granted that the tour
  // is meant.
  command.require_subcommand(1);

  km::Tour tour;
  std::string only;
  int width = 720;
  CLI::App* tourCommand = command.add_subcommand("tour", "Pictures every screen and popup, and checks their labels");
  tourCommand->add_option("DIR", tour.folder, "Where the pictures go")->required();
  tourCommand->add_option("--language", tour.language, "0 Korean, 1 English ... 11 Indonesian")
      ->check(CLI::Range(0, 11));
  tourCommand->add_option("--width", width, "Of the pictures, in pixels")->check(CLI::Range(180, 2160));
  tourCommand->add_option("--only", only, "Only the legs whose name contains this");

  bool asJson = false;
  CLI::App* benchCommand = command.add_subcommand("bench", "Measures frame times, draw calls and allocations");
  benchCommand->add_flag("--json", asJson, "Print JSON instead of a table");
  // Zero means that the option was not given, as the range starts at 10. That lower bound also
  // gives Endurance a first tenth of at least one deal.
  int deals = 0;
  benchCommand->add_option("--deals", deals, "Instead, win so many deals and measure the growth of memory")
      ->check(CLI::Range(10, 100'000))
      ->excludes("--json");

  km::SoakOptions soak;
  CLI::App* soakCommand =
      command.add_subcommand("soak", "Plays the whole game at random, and stops at the first fault");
  soakCommand->add_option("--seed", soak.seed, "The same seed repeats the same run")->capture_default_str();
  soakCommand->add_option("--frames", soak.frames, "At least so many are played, 50 to a second of play")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  soakCommand->add_flag("--trace", soak.trace, "Print every action");
  soakCommand->add_option("--picture", soak.picture, "A PNG file for the screen at the fault");

  // The macro returns from Run on a bad command line, and after --help or --version too. The bound
  // variables hold the user's values only from here on.
  CLI11_PARSE(command, argc, argv);
  if (*soakCommand) return km::Soak(soak) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*benchCommand) {
    fmt::print("{}\n", deals > 0 ? km::Endurance(deals) : km::Bench([] { return allocations; }, asJson));
    return EXIT_SUCCESS;
  }
  // Whole numbers round down: a width of 720 gives a height of 1280, and 1000 gives 1777.
  tour.size = {width, width * 16 / 9};
  return RunTour(tour, only);
}

}  // namespace

// The benchmark counts allocations. The sanitizer brings operators of its own, and nothing is measured under it.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for 0 bytes, which would pass for a failure here, so one byte is
  // requested instead. The standard array form of new calls this operator and is counted as well.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Both forms must be replaced along with operator new, since its memory comes from malloc and has
// to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrelmoor-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
