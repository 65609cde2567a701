#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace km {

/// The bytes of a regular file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside `path` and renames into it, so that a reader or a crash finds the old bytes or the new, never a mix;
/// the bytes and the rename are on the disk before it returns. Makes missing folders; the file is private to the user.
/// On failure it logs a warning and returns false.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a file, which it makes when missing. Fails as WriteFile does.
bool AppendFile(const std::filesystem::path& path, std::string_view bytes);

/// The assets of the running program: beside it in a build folder, else in its installation prefix.
std::filesystem::path ProgramAssetsFolder();

/// A fresh private folder that is removed, with all it holds, when this object ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace km
