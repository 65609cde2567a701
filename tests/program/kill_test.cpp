#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

#include "core/game_manager.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "harness/game.h"
#include "program/process.h"

namespace km {
namespace {

/// How a traced process reports a system call under PTRACE_O_TRACESYSGOOD.
constexpr int kSystemCallStop = SIGTRAP | 0x80;
/// Odd, because SQLite writes a header and a page by turns.
constexpr int kStride = 3;

bool IsAboutToWritePreferences(pid_t process) {
  __ptrace_syscall_info call{};
  ptrace(PTRACE_GET_SYSCALL_INFO, process, sizeof call, &call);
  const auto number = call.entry.nr;
  if (call.op != PTRACE_SYSCALL_INFO_ENTRY ||
      (number != SYS_pwrite64 && number != SYS_fsync && number != SYS_fdatasync)) {
    return false;
  }
  const auto file = std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", process, call.entry.args[0]));
  return file.filename() == "prefs.db" || file.filename() == "prefs.db-wal";
}

/// Starts the real game and sends it SIGKILL when it has written to its preferences so many times.
void KillAfterWrites(const std::filesystem::path& dataFolder, int writes) {
  const Process game(GameCommand(dataFolder), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, true);
  for (int status = 0; waitpid(game.Id(), &status, 0) > 0 && WIFSTOPPED(status);) {
    const int stop = WSTOPSIG(status);
    if (stop == SIGTRAP) ptrace(PTRACE_SETOPTIONS, game.Id(), nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC);
    if (stop == kSystemCallStop && IsAboutToWritePreferences(game.Id()) && writes-- == 0) return;
    ptrace(PTRACE_SYSCALL, game.Id(), nullptr, stop == SIGTRAP || stop == kSystemCallStop ? 0 : stop);
  }
  throw std::runtime_error("the game has ended by itself");
}

// A record that lacks its starting gift gets it at the launch, and is saved. Each run is killed a few writes later.
TEST(RealKill, ASaveThatIsCutShortLeavesTheOldRecordOrTheNew) {
  const std::string filler(4000, 'x');  // spreads the record over several pages of the database
  Game game({.start = GameOptions::Start::Title});
  CPlayerData old = game.StoredRecord();
  old._isInitMagic = false;
  old._magicItemCount = 3;
  old._syncID = filler;
  SecurePrefs::SetString(GameManager::FILENAME, ConvertData::SaveData(old.ToJson()));

  CPlayerData found = old;
  int kills = 0;
  while (found == old) {
    game.Kill();
    KillAfterWrites(game.Folder(), kStride * kills++);
    game.Launch();
    found = game.StoredRecord();
  }
  EXPECT_GT(kills, 2);
  EXPECT_EQ(found._magicItemCount, 3 + PlayerState::kStartingBoosters);
  EXPECT_EQ(found._syncID, filler);
}

}  // namespace
}  // namespace km
