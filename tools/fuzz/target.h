#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace km::fuzz {

/// One reader of outside bytes, with whatever it needs around it.
class Target {
 public:
  virtual ~Target() = default;

  /// Sound inputs to start from; the reader must accept each.
  virtual std::vector<std::string> Seeds() = 0;
  /// Whether the reader accepted the input. Refusing it is no fault; an exception that leaves here is one.
  virtual bool Read(const std::string& input) = 0;
};

struct TargetEntry {
  std::string name;
  std::function<std::unique_ptr<Target>()> make;
  /// The most changes to one input. A target that plays the game runs few inputs, and so spoils much of each.
  int changes = 4;
};

template <class T>
std::unique_ptr<Target> Make() {
  return std::make_unique<T>();
}

/// Formats that are read without the game, the replies and messages of servers, and accepted data in a played game.
std::vector<TargetEntry> FormatTargets();
std::vector<TargetEntry> MessageTargets();
std::vector<TargetEntry> PlayTargets();

/// Throws std::logic_error, which no reader catches as a refusal.
void Expect(bool holds, const char* fault);

/// Whether `read` ends without the FormatError by which a reader refuses its input.
bool Accepts(const std::function<void()>& read);

}  // namespace km::fuzz
