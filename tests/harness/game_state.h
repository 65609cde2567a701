#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/application.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "harness/game.h"

namespace km {

/// What the harness keeps across launches.
struct Game::State {
  explicit State(DateTime now) : clock(now) {}

  Engine& RunningEngine() const;
  void Note(std::string_view line);
  /// Throws for the first unresolved name that was logged since the last call.
  void CheckLog();

  TemporaryFolder folder;
  ManualClock clock;
  std::vector<std::string> openedLinks;
  Vec2 pointer{0};

  /// The backend's threads write to the log too.
  mutable std::mutex logMutex;
  std::vector<std::string> log;
  size_t checkedLines = 0;
  std::vector<std::string> expectedProblems;
  Log::Subscription logSubscription{[this](LogLevel, std::string_view line) { Note(line); }};

  std::unique_ptr<Application> application;
};

}  // namespace km
