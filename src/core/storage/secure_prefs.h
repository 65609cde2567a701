#pragma once

#include <functional>
#include <string>

namespace km {

/// The stored preferences with a tamper check: beside each value it keeps a salted digest and the salt's number, and a
/// value whose digest does not match reads as the fallback. The values themselves are stored in the clear.
class SecurePrefs {
 public:
  // Both flush the store.
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);

  /// Holds back the flushes of everything that `changes` writes and then flushes once, so that all of it is stored or
  /// none. False when the flush failed.
  static bool Transaction(const std::function<void()>& changes);

  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  /// Whether there is a value, sound or not.
  static bool HasKey(const std::string& key);
  /// Does not flush.
  static void DeleteKey(const std::string& key);

  /// Copies a text and its check entries as they are, sound or not. Does not flush.
  static void CopyString(const std::string& from, const std::string& to);
  /// The same for a value that may be an integer or a text.
  static void Copy(const std::string& from, const std::string& to);
};

}  // namespace km
