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

/// A record that lacks its starting gift, which it gets at the launch and saves, spread over several pages.
CPlayerData SaveRecordWithoutGift(const Game& game) {
  CPlayerData old = game.StoredRecord();
  old._isInitMagic = false;
  old._magicItemCount = 3;
  old._syncID = std::string(4000, 'x');
  SecurePrefs::SetString(GameManager::FILENAME, ConvertData::SaveData(old.ToJson()));
  return old;
}

bool HasGift(const CPlayerData& found, const CPlayerData& old) {
  return found._magicItemCount == old._magicItemCount + PlayerState::kStartingBoosters && found._syncID == old._syncID;
}

// Each run is killed a few writes later.
TEST(RealKill, ASaveThatIsCutShortLeavesTheOldRecordOrTheNew) {
  Game game({.start = GameOptions::Start::Title});
  const CPlayerData old = SaveRecordWithoutGift(game);

  CPlayerData found = old;
  int kills = 0;
  while (found == old) {
    game.Kill();
    KillAfterWrites(game.Folder(), kStride * kills++);
    game.Launch();
    found = game.StoredRecord();
  }
  EXPECT_GT(kills, 2);
  EXPECT_TRUE(HasGift(found, old));
}

// Too slow for every run. Each kill lands on another of the first writes of a launch, before and after the save.
TEST(RealKill, DISABLED_TwoHundredKillsEachLeaveARecord) {
  constexpr int kKills = 200, kWritesReached = 16;
  Game game({.start = GameOptions::Start::Title});
  int oldFound = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const CPlayerData old = SaveRecordWithoutGift(game);
    game.Kill();
    KillAfterWrites(game.Folder(), kill % kWritesReached);
    game.Launch();
    const CPlayerData found = game.StoredRecord();
    oldFound += found == old;
    ASSERT_TRUE(found == old || HasGift(found, old)) << "after kill " << kill;
  }
  // Else no kill landed after the save.
  EXPECT_LT(oldFound, kKills);
  RecordProperty("old records found", oldFound);
}

}  // namespace
}  // namespace km
