/*
 * Reads, replaces and appends to whole files, and finds or makes the folders the program works in.
 * Descriptors are held by a small owner class, so early returns close them. Writers make the
 * parent folder first and report failures through one function that logs errno. WriteFile goes
 * further than AppendFile: it syncs a temporary file, renames it over the target and then syncs
 * the folder.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/log.h"

namespace km {
namespace {

// Owns a descriptor and closes it once; copying is barred because two owners would close the same
// number twice. A negative number stands for a failed open.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take only part of the bytes, so the loop goes on with the remainder; an
      // interrupted call is repeated.
      const ssize_t written = TEMP_FAILURE_RETRY(write(_number, bytes.data(), bytes.size()));
      if (written < 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }

 private:
  int _number;
};

/// A failure shows when the file is opened.
void MakeFolderOf(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
}

/// Makes the names that the folder of `path` holds as durable as the data of its files.
bool SyncFolderOf(const std::filesystem::path& path) {
  // A bare file name has no parent path and lies in the current folder.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return descriptor.IsOpen() && fsync(descriptor.Number()) == 0;
}

bool ReportFailure(const std::filesystem::path& path) {
  // Saved first, because the calls that build and log the message may change errno.
  const int error = errno;
  Log::Warning("cannot write {}: {}", path.string(), std::generic_category().message(error));
  return false;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  // Asking the open descriptor rather than the path ensures that the file checked is the file
  // read.
  struct stat status {};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  std::string bytes;
  // The size is only a hint for the allocation; reading goes on until the end of the file, even if
  // it has grown.
  bytes.reserve(status.st_size);
  std::array<char, 32 << 10> chunk;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), chunk.data(), chunk.size()))) {
    if (count < 0) return std::nullopt;
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  MakeFolderOf(path);
  // The temporary file lies in the target's own folder, since a rename cannot cross file systems.
  // mkostemp fills in the X characters in place and makes the file readable and writable by its
  // owner only.
  std::string beside = path.string() + ".XXXXXX";
  const Descriptor file(mkostemp(beside.data(), O_CLOEXEC));
  if (!file.IsOpen()) return ReportFailure(path);
  // The data must be synced before the rename; otherwise a crash could leave the final name on
  // incomplete bytes.
  if (!file.WriteAll(bytes) || fdatasync(file.Number()) != 0 || rename(beside.c_str(), path.c_str()) != 0) {
    // Reported before the unlink, which may overwrite errno.
    ReportFailure(path);
    unlink(beside.c_str());
    return false;
  }
  // Until the folder is synced, a power loss may bring the old file back.
  return SyncFolderOf(path) || ReportFailure(path);
}

bool AppendFile(const std::filesystem::path& path, std::string_view bytes) {
  MakeFolderOf(path);
  // The mode applies only when the file is created. Appended bytes are not synced, so a power loss
  // may take them back.
  const Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  return (file.IsOpen() && file.WriteAll(bytes)) || ReportFailure(path);
}

std::filesystem::path ProgramAssetsFolder() {
  std::error_code ignored;
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  // A program in /usr/bin looks in /usr/share/kestrelmoor. If that folder does not exist, the
  // assets folder beside the program is used.
  const std::filesystem::path installed = programs.parent_path() / "share/kestrelmoor";
  return std::filesystem::exists(installed, ignored) ? installed : programs / "assets";
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kestrelmoor-XXXXXX";
  // mkdtemp writes the chosen name into the string, so the path is taken from it afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code a failed removal stays silent instead of throwing out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace km
