/*
 * Runs the chosen targets one after the other: first their seeds, then the files given with
 * --inputs, then random changes for a set time. An input that takes a new branch joins the corpus
 * from which later inputs are made, so the search builds on its own finds. With the default of 0
 * seconds nothing is changed at random.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/coverage.h"
#include "fuzz/mutator.h"
#include "fuzz/target.h"

namespace {

using namespace km::fuzz;

/// An input that takes longer hangs, and the alarm signal ends the program.
constexpr unsigned kHangSeconds = 300;

struct Options {
  int seconds = 0;
  std::uint64_t seed = 1;
  std::filesystem::path inputs;
};

/// Feeds one target. The input under way lies in a file, which is left behind in whatever way the program dies.
class Campaign {
 public:
  // Entry and options are kept as references, so both must outlive the campaign.
  Campaign(const TargetEntry& entry, const Options& options)
      : _entry(entry), _options(options), _target(entry.make()), _evidence(entry.name + ".fault") {}

  void Run() {
    _corpus = _soundCorpus = _target->Seeds();
    for (const std::string& seed : _corpus) Expect(Try(seed), "a seed is refused");
    Replay();
    Mutate();
    // An exception skips this line, so the file goes only after a campaign without a fault.
    std::filesystem::remove(_evidence);
    fmt::print("{}: {} inputs, {} accepted, {} branches\n", _entry.name, _tried, _accepted, BranchesTaken());
  }

 private:
  bool Try(const std::string& input) {
    // The stream is a temporary and closes at the end of this statement, so the input is written
    // out before Read starts.
    std::ofstream(_evidence, std::ios::binary) << input;
    // A new alarm replaces the pending one, so the limit counts for each input by itself.
    alarm(kHangSeconds);
    const bool accepted = _target->Read(input);
    ++_tried;
    _accepted += accepted;
    return accepted;
  }

  void Replay() {
    const std::filesystem::path folder = _options.inputs / _entry.name;
    // Without --inputs the folder would be a relative path such as "bundle" in the working
    // directory, hence the test for empty.
    if (_options.inputs.empty() || !exists(folder)) return;
    for (const auto& file : std::filesystem::directory_iterator(folder)) Try(km::ReadFile(file).value());
  }

  void Mutate() {
    using Clock = std::chrono::steady_clock;
    Mutator mutator(_options.seed);
    for (const auto end = Clock::now() + std::chrono::seconds(_options.seconds); Clock::now() < end;) {
      // At 8 tries the parent comes from the whole corpus, at 9, 10 and 11 from the accepted
      // inputs.
      const std::string input = mutator.Next(_tried % 4 == 0 ? _corpus : _soundCorpus, _entry.changes);
      // Called for its effect: it settles the branches taken so far, so the call after Try speaks
      // of this input alone.
      TookNewBranch();
      const bool accepted = Try(input);
      if (!TookNewBranch()) continue;
      _corpus.push_back(input);
      if (accepted) _soundCorpus.push_back(input);
    }
  }

  const TargetEntry& _entry;
  const Options& _options;
  const std::unique_ptr<Target> _target;
  const std::filesystem::path _evidence;
  /// The inputs that took a new branch, and those of them that were accepted: they reach deeper, so get more turns.
  std::vector<std::string> _corpus, _soundCorpus;
  long _tried = 0;
  long _accepted = 0;
};

int Run(int argc, char** argv) {
  std::vector<TargetEntry> targets;
  for (const auto list : {FormatTargets, MessageTargets, PlayTargets})
    std::ranges::move(list(), back_inserter(targets));
  std::vector<std::string> names;
  for (const TargetEntry& target : targets) names.push_back(target.name);

  Options options;
  std::vector<std::string> chosen = names;
  CLI::App command("Feeds spoilt input to the game's readers. A fault leaves its input here as TARGET.fault.",
                   "kestrelmoor-fuzz");
  command.add_option("TARGET", chosen, "All unless given")->check(CLI::IsMember(names));
  command.add_option("--seconds", options.seconds, "How long to spoil inputs for each target [0]");
  command.add_option("--seed", options.seed, "Of the random changes [1]");
  command.add_option("--inputs", options.inputs, "First replays the files in DIR/TARGET")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(command, argc, argv);

  km::Log::SetConsoleLevel(km::LogLevel::Error);
  for (const TargetEntry& target : targets) {
    // Counting, not looping over the choice, runs a target once even if it is named twice.
    if (std::ranges::count(chosen, target.name) > 0) Campaign(target, options).Run();
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrelmoor-fuzz: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
