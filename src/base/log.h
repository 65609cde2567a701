#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace km {

enum class LogLevel { Info, Warning, Error };

/// Diagnostics as plain lines. They go to the standard error stream and to every listener. Safe on any thread.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  /// Receives every line for as long as it lives, on the thread that wrote the line.
  class Subscription {
   public:
    explicit Subscription(Listener listener);
    ~Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

   private:
    friend class Log;
    Listener _listener;
  };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Write(LogLevel level, std::string_view line);

  /// Lines below this level reach the listeners only. Warning at first.
  static void SetConsoleLevel(LogLevel level);
};

}  // namespace km
