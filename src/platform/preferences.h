#pragma once

#include <cstdint>
#include <string>

namespace km {

/// The stored preferences: a flat map of integers, floats and texts. Changes are visible at once and reach the disk
/// together at the next `Flush`. A value of another type reads as the fallback.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;

  /// Writes all changes as one transaction; the end of the program does so too. A failure, such as a full disk, is
  /// logged as an error and gives false, and the changes wait for the next flush.
  virtual bool Flush() = 0;
};

}  // namespace km
