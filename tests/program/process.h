#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace km {

/// A child process, which is killed when this object or the test program ends.
class Process {
 public:
  /// `environment` holds "NAME=value". A traced child stops at once, for its parent to lead it on.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {}, bool traced = false);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return _id; }
  bool HasEnded();
  /// The exit status, or -1 after a signal.
  int Wait();

 private:
  pid_t _id;
  std::optional<int> _status;
};

/// The command that starts the real game on a data folder, in a small window.
std::vector<std::string> GameCommand(const std::filesystem::path& dataFolder);
inline constexpr int kWindowWidth = 360, kWindowHeight = 640;

/// Polls in real time. The limit is far beyond what a loaded machine needs; then it throws.
void Await(std::string_view what, const std::function<bool()>& condition);

}  // namespace km
