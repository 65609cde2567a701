/*
 * Changes settings and links an account through the popups, then drives the developer panel.
 * Effects are read from the managers, the labels and the record, partly after a relaunch. Faults
 * and the network state are switched while a game runs, so one test can see a failure and the
 * retry that follows it.
 */
#include "core/data/message_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/device.h"
#include "popups/open_popup.h"
#include "popups/popup_helpers.h"
#include "popups/settings/ui_popup_cheat.h"

namespace km {
namespace {

TEST(SettingsPopup, EachTakesEffectAtOnceAndSurvivesARelaunch) {
  Game game;
  const CPlayerData before = game.StoredRecord();
  game.Tap("Config");
  for (const char* button : {"Bgm", "Eff", "Draw/Left", "Direction/Right"})
    game.Tap(std::string("ui_popup_config/") + button);
  for (int step = 0; step < 3; ++step) game.Tap("Language/Right");
  EXPECT_FALSE(game.IsShown("DataPolicy"));

  // The first pass checks the effect at once, the second after a relaunch. Each pass ends with the
  // popup open again, which the next pass and the steps after the loop rely on.
  for (const bool relaunched : {false, true}) {
    EXPECT_EQ(game.Text("Language/Label"), "Deutsch") << relaunched;
    EXPECT_EQ(game.Text("ui_popup_config/Ribbon"), "Einstellungen");
    // The thousands separator has to follow the language as well as the words do.
    EXPECT_EQ(game.Text("AdsPoint/Icon/Label"), "2.000");
    EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::BGM), -80);
    EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::EFFECT), -80);
    EXPECT_NE(PlayerRecord()._preGameKind, before._preGameKind);
    EXPECT_NE(PlayerRecord()._cardPos, before._cardPos);
    game.Back();
    game.WaitForLobby();
    game.Relaunch();
    game.Tap("Config");
    game.WaitForPopup("ui_popup_config");
  }

  // Three steps undo the ones made above and two more go beyond the starting language to its left.
  for (int step = 0; step < 5; ++step) game.Tap("Language/Left");
  EXPECT_EQ(MessageManager::Language(), LANGUAGE::IND);
}

TEST(SettingsPopup, TheCloudSaveNeedsANetworkAndALinkedAccount) {
  Game game;
  game.Tap("Config");
  game.SetOnline(false);
  game.Tap("ui_popup_config/Facebook");
  game.AnswerNotice();
  game.SetOnline(true);

  game.Tap("ui_popup_config/Facebook");
  game.faults().signIn = true;
  game.Tap("ui_popup_platform/Facebook");
  EXPECT_THAT(game.AnswerNotice(), testing::HasSubstr("failed"));
  // A failed sign-in must leave no platform in the record. Its popup stays open, so the retry
  // below needs no new tap in the settings.
  EXPECT_EQ(game.StoredRecord()._syncPlatform, PLATFORM_KIND::NONE);

  game.faults().signIn = false;
  game.Tap("ui_popup_platform/Facebook");
  game.WaitForPopup("ui_popup_datasync");
  EXPECT_EQ(game.StoredRecord()._syncPlatform, PLATFORM_KIND::FACEBOOK);
  EXPECT_NE(game.StoredRecord()._syncID, "");
}

TEST(SettingsPopup, ThePrivacyPageOpensOnlyOverHttpsAndIsNeverLogged) {
  // Each address holds 4711, so finding that text in the log would betray any of them.
  for (const std::string url : {"https://privacy.example/u/4711", "mailto:4711@privacy.example", "file:///4711"}) {
    Game game({.settings = [&](Settings& settings) { settings.privacyUrl = url; },
               .platform = [](Platform& platform) { platform.device.country = "DE"; }});
    game.Tap("Config");
    game.Tap("DataPolicy");
    game.Tap("Engine");
    game.Wait(1);
    // The comparison turns the bool into 1 or 0: one opened link for https and none for the
    // others.
    EXPECT_EQ(game.OpenedLinks().size(), url.starts_with("https")) << url;
    EXPECT_FALSE(game.Logged("4711"));
  }
}

TEST(DeveloperPanel, IsOutOfThePlayersReachAndStoresNoLevelBeyondTheNinthBuilding) {
  Game game;
  EXPECT_FALSE(game.CanTap("VillagePanel/Cheat"));
  // The button is out of reach for a player, so it is switched on by hand to get at the panel.
  game.Find("VillagePanel/Cheat").SetActive(true);
  game.Tap("VillagePanel/Cheat");
  game.WaitForPopup("ui_popup_cheat");
  for (int tap = 0; tap < 4; ++tap) game.Tap("ui_popup_cheat/hint");
  // Twelve steps would pass the last building. Levels count from 0, so the ninth is stored as 8.
  for (int tap = 0; tap < 12; ++tap) game.Tap("Level/Right");
  game.Tap("Age/Right");
  game.Tap("ui_popup_cheat/Ok");
  game.WaitForLobby();

  OpenPopup<UIPopupCheat>("ui_popup_cheat", {});
  game.Tap("ui_popup_cheat/WinningStreak");
  game.Type("7");
  game.Tap("ScoreOk");
  const CPlayerData stored = game.StoredRecord();
  EXPECT_EQ(stored._hintItemCount, 30);
  EXPECT_EQ(stored._ageKind, AGE_KIND::MIDDLE_AGE);
  EXPECT_EQ(stored._ageLevel, 8);
  // Only the streak was typed in, so ScoreOk has to leave the best score at 0.
  EXPECT_EQ(stored._bestWinningStreak, 7);
  EXPECT_EQ(stored._bestScore, 0);
}

TEST(DeveloperPanel, WinsOnlyARunningDeal) {
  Game game;
  OpenPopup<UIPopupCheat>("ui_popup_cheat", {});
  game.Tap("GameClear");
  // Without a deal there is nothing to win, and the stage must stay in the lobby.
  EXPECT_EQ(StageStatus(), GAME_STATUS::LOBBY);
  game.Back();
  game.WaitForLobby();

  TablePlayer(game).StartDeal();
  OpenPopup<UIPopupCheat>("ui_popup_cheat", {});
  // The score is entered before GameClear is tapped, because the win takes its points from this
  // field. The result comes later, so the END status is waited for.
  game.Tap("GameClear/Score");
  game.Type("500");
  game.Tap("GameClear");
  EXPECT_EQ(StageManager::Instance()->_point, 500);
  game.WaitUntil("the result", [] { return StageStatus() == GAME_STATUS::END; });
}

}  // namespace
}  // namespace km
