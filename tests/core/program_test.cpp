/*
 * Runs the built program as a separate process through the shell and checks its exit status and
 * everything it prints. With no display to be had, even a run with sound arguments ends by itself.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "base/data_folder.h"
#include "base/files.h"
#include "engine/resources.h"

namespace km {
namespace {

struct Outcome {
  int status;
  std::string output;
};

/// Runs the real program in a folder, where no display is to be had.
Outcome RunProgram(const std::filesystem::path& folder, const std::string& arguments) {
  const std::filesystem::path program = Resources::DefaultFolder().parent_path() / "kestrelmoor";
  // Paths are quoted but the arguments are not, so the shell splits "--size 400" into two words.
  // Both output streams go to one file.
  const int status =
      std::system(fmt::format("cd '{}' && XDG_DATA_HOME=\"$PWD\" SDL_VIDEODRIVER=x11 DISPLAY= '{}' {} >output 2>&1",
                              folder.string(), program.string(), arguments)
                      .c_str());
  // -1 stands for a shell that did not end by exiting.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder / "output").value_or("")};
}

TEST(Program, BadInputEndsInOneLineAndAFailure) {
  const TemporaryFolder folder;
  // Holds the folder for the whole test, so that the program finds it taken.
  const DataFolder inUse(folder.Path() / "busy");
  WriteFile(folder.Path() / "broken/settings.json", "{\n\"offline\": tru }");
  WriteFile(folder.Path() / "file", "");

  const std::tuple<const char*, int, const char*> cases[] = {
      {"--colour", 2, "--colour"},        {"--size 400", 2, "405x720"},
      {"--size 0x-5", 2, "405x720"},      {"--assets nowhere", 1, "nowhere"},
      {"--data-dir busy", 1, "busy"},     {"--data-dir file", 1, "file"},
      {"--data-dir broken", 1, "line 2"}, {"", 1, "window"},
  };
  for (const auto& [arguments, status, clue] : cases) {
    const Outcome outcome = RunProgram(folder.Path(), arguments);
    EXPECT_EQ(outcome.status, status) << arguments;
    // The pattern must match the entire output, so a second line fails the test.
    EXPECT_THAT(outcome.output, testing::MatchesRegex(fmt::format("kestrelmoor: [^\n]*{}[^\n]*\n", clue)));
  }
}

TEST(Program, TellsItsVersion) {
  const TemporaryFolder folder;
  const Outcome outcome = RunProgram(folder.Path(), "--version");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, "Kestrelmoor 1.5.8\n");
}

}  // namespace
}  // namespace km
