/*
 * Chooses the per-user data folder, makes it when missing, and holds an exclusive flock on a file
 * inside it from construction to destruction.
 */
#include "base/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace km {

std::filesystem::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, just as an unset one is.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "kestrelmoor";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/kestrelmoor";
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
  std::error_code error;
  // A folder that exists keeps the rights that its owner gave it; the files in it are private either way.
  if (std::filesystem::create_directories(_path, error)) {
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
  }
  _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_lock < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}", _path.string(), reason));
  }
  // LOCK_NB makes a held lock fail at once instead of blocking the start.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(_lock);
    throw std::runtime_error(fmt::format("Another copy of Kestrelmoor is using the data folder {}", _path.string()));
  }
}

// Closing the descriptor releases the lock; the file itself stays.
DataFolder::~DataFolder() { close(_lock); }

}  // namespace km
