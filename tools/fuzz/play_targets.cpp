// What a reader has accepted must also be safe to play with.

#include "base/base64.h"
#include "core/game_manager.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "fuzz/samples.h"
#include "fuzz/target.h"
#include "harness/table_player.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "table/save/snapshot_check.h"

namespace km::fuzz {
namespace {

// These limits end the walk even if the data opens one popup after another.
constexpr int kMostPopups = 8;
constexpr float kPopupSeconds = 1;
constexpr int kResultTaps = 8;

// Returns after eight popups even if StartCheck still cannot be tapped.
void ClearPopups(Game& game) {
  game.Wait(kPopupSeconds);
  for (int i = 0; i < kMostPopups && !game.CanTap("StartCheck"); ++i) {
    if (game.CanTap("GetBtn")) {
      game.Tap("GetBtn");
    } else {
      game.Back();
    }
    game.Wait(kPopupSeconds);
  }
}

/// From the launch through a won deal and its result. False when the data leads to a screen that this does not pass.
bool WinADeal(Game& game) {
  // Only a HarnessError stands for a screen that cannot be passed. Other exceptions go through to
  // the campaign and count as a fault.
  try {
    game.Kill();
    // The launch is repeated so that the game reads what the caller has stored since it was made.
    game.Relaunch();
    ClearPopups(game);
    TablePlayer player(game);
    player.StartDeal();
    player.WinQuickly();
    for (int i = 0; i < kResultTaps; ++i) {
      game.TapAt({360, 640});
      game.Wait(kPopupSeconds);
    }
    game.LoseFocus();
    game.GainFocus();
    return true;
  } catch (const HarnessError&) {
    return false;
  }
}

class PlayedRecord : public Target {
  std::vector<std::string> Seeds() override { return {SampleRecords().back()}; }

  bool Read(const std::string& input) override {
    if (!Accepts([&] { CPlayerData::FromJson(input); })) return false;
    Game game({.start = GameOptions::Start::Title});
    // The input is stored as it came and not brought into range, so the game itself has to cope
    // with its values at launch.
    SecurePrefs::SetString(GameManager::FILENAME, ConvertData::SaveData(input));
    return WinADeal(game);
  }
};

class PlayedConfiguration : public Target {
  std::vector<std::string> Seeds() override { return {SampleConfigNode()}; }

  bool Read(const std::string& input) override {
    if (!Accepts([&] { DataSnapshot::Parse(input); })) return false;
    Game game({.start = GameOptions::Start::Title, .config = input});
    return WinADeal(game);
  }
};

/// Restores the table, takes every move back, and deals it again. Each must leave a sound board.
class PlayedSnapshot : public Target {
  std::vector<std::string> Seeds() override { return SampleSnapshots(); }

  bool Read(const std::string& input) override {
    if (!Accepts([&] { CheckSnapshot(ReadRecordStream<GameSaveData>(input)); })) return false;
    Game game({.start = GameOptions::Start::Title, .record = [](CPlayerData& record) {
                 // Gives the undo loop below a stock of items to draw on.
                 record._undoItemCount = kCardCount;
                 record._isNoBanner = true;
               }});
    // The snapshot is stored while the first game runs, and the relaunch then restores the table
    // from it.
    SecurePrefs::SetString(GameSaveData::_saveFileName, Base64Encode(input));
    game.Kill();
    game.Relaunch();
    TablePlayer player(game);
    player.WaitForDeal();
    player.CheckBoard();
    // The count is taken once, before the first undo, so the loop ends even if an undo leaves the
    // stack as it was.
    for (size_t left = CardManager::Instance()->_moveInfoStack.size(); left > 0; --left) {
      CardManager::Instance()->ClickUndo();
      player.WaitUntilStill();
      player.CheckBoard();
    }
    CardManager::Instance()->ReTry();
    player.WaitForDeal();
    player.CheckBoard();
    return true;
  }
};

}  // namespace

// The number is the most changes made to one input: a played record gets from 1 to 40, a snapshot
// at most 8.
std::vector<TargetEntry> PlayTargets() {
  return {{"played-record", Make<PlayedRecord>, 40},
          {"played-configuration", Make<PlayedConfiguration>, 12},
          {"played-snapshot", Make<PlayedSnapshot>, 8}};
}

}  // namespace km::fuzz
