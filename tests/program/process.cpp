/*
 * Runs a program as a child process and follows it to its end. The constructor forks and execs,
 * HasEnded collects the exit status without blocking, Wait polls it through Await, and the
 * destructor kills a child that still runs. GameCommand builds the command line for the game.
 */
#include "program/process.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/resources.h"

namespace km {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 400s;
constexpr auto kPollPause = 50ms;
constexpr int kCannotRun = 127;

void AppendPointers(std::vector<char*>& pointers, std::vector<std::string>& texts) {
  for (std::string& text : texts) pointers.push_back(text.data());
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment, bool traced) {
  std::string launcher = "/usr/bin/env";
  std::vector<char*> arguments{launcher.data()};
  AppendPointers(arguments, environment);
  AppendPointers(arguments, command);
  arguments.push_back(nullptr);

  _id = fork();
  // After this throw the destructor does not run, which matters because kill with an id of -1
  // would signal every process it may.
  if (_id < 0) throw std::runtime_error("cannot start " + command.front());
  if (_id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!traced || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) execv(launcher.c_str(), arguments.data());
  // Reached when tracing or execv has failed. _exit leaves the exit handlers and buffered output
  // copied from the parent alone.
  _exit(kCannotRun);
}

Process::~Process() {
  if (HasEnded()) return;
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
}

bool Process::HasEnded() {
  int status = 0;
  // A child can be reaped just once, so its status is kept. WNOHANG gives 0 while the child runs,
  // and a traced child that has merely stopped has not ended.
  if (!_status && waitpid(_id, &status, WNOHANG) != 0 && !WIFSTOPPED(status)) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return _status.has_value();
}

int Process::Wait() {
  Await("a process to end", [this] { return HasEnded(); });
  return *_status;
}

std::vector<std::string> GameCommand(const std::filesystem::path& dataFolder) {
  return {Resources::DefaultFolder().parent_path() / "kestrelmoor", "--data-dir", dataFolder, "--size",
          fmt::format("{}x{}", kWindowWidth, kWindowHeight)};
}

void Await(std::string_view what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(fmt::format("waited in vain for {}", what));
    std::this_thread::sleep_for(kPollPause);
  }
}

}  // namespace km
