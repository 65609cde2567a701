#include <optional>
#include <string>
#include <vector>

#include "base/files.h"

namespace km {
namespace {

/// One sync that the writer asked for: what the descriptor named, and what the watched file held at that moment.
struct Sync {
  std::filesystem::path target;
  std::optional<std::string> fileThen;
};

/// While one lives, it records every sync. The linker sends `fsync` and `fdatasync` through the wrappers below.
class SyncWatch {
 public:
  explicit SyncWatch(std::filesystem::path file) : _file(std::move(file)) { current = this; }
  ~SyncWatch() { current = nullptr; }
  SyncWatch(const SyncWatch&) = delete;
  SyncWatch& operator=(const SyncWatch&) = delete;

  static void Note(int descriptor) {
    if (!current) return;
    std::error_code ignored;
    const std::filesystem::path target =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
    current->syncs.push_back({target, ReadFile(current->_file)});
  }

  std::vector<Sync> syncs;

 private:
  static inline SyncWatch* current = nullptr;
  std::filesystem::path _file;
};

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" int __real_fsync(int descriptor);
extern "C" int __real_fdatasync(int descriptor);
extern "C" int __wrap_fsync(int descriptor) {
  SyncWatch::Note(descriptor);
  return __real_fsync(descriptor);
}
extern "C" int __wrap_fdatasync(int descriptor) {
  SyncWatch::Note(descriptor);
  return __real_fdatasync(descriptor);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

TEST(Files, AReplacedFileKeepsItsNewBytesThroughAPowerLoss) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "list.json";
  ASSERT_TRUE(WriteFile(file, "old"));

  SyncWatch watch(file);
  ASSERT_TRUE(WriteFile(file, "new"));

  // First the new bytes under their own name, while the old file still stands; then, once the new name is in place,
  // the folder that holds it, without which the disk may still hold the old name.
  const std::filesystem::path where = std::filesystem::canonical(folder.Path());
  ASSERT_EQ(watch.syncs.size(), 2u);
  EXPECT_EQ(watch.syncs[0].target.parent_path(), where);
  EXPECT_NE(watch.syncs[0].target.filename(), file.filename());
  EXPECT_EQ(watch.syncs[0].fileThen, "old");
  EXPECT_EQ(watch.syncs[1].target, where);
  EXPECT_EQ(watch.syncs[1].fileThen, "new");
}

}  // namespace
}  // namespace km
