#pragma once

#include <filesystem>

namespace km {

/// A folder of stored data, private to the user and locked against a second program for as long as this object lives.
class DataFolder {
 public:
  /// "kestrelmoor" in $XDG_DATA_HOME, or in ~/.local/share.
  static std::filesystem::path DefaultPath();

  /// Makes the folder when it is missing. Throws std::runtime_error when it cannot be made or is in use.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace km
