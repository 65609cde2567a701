/*
 * Checks that gifts from push messages and mail, and the notices of events and the gem pass, reach
 * the player once and are not lost when the game is killed. Gifts are judged by the stored record,
 * compared with the one from before the test. Relaunches in between show whether a gift is kept,
 * offered again or granted twice.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "harness/shopper.h"
#include "services/gifts/firebase_message_manager.h"
#include "services/goods.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

class GiftsTest : public ::testing::Test {
 protected:
  // Reads the stored record, so a gift that was granted but not saved does not count.
  Goods Gained() const { return Goods::Of(game.StoredRecord()) - start; }
  static void CheckNotices() { FirebaseMessageManager::Instance()->CheckRecieveItem(); }

  void ExpectNoMoreNotices() {
    game.WaitForLobby();
    // Asks for notices outright, so that an empty screen means there are none and not that nobody
    // has looked yet.
    CheckNotices();
    EXPECT_EQ(game.TopPopup(), "");
  }

  void RelaunchWithMail(std::string_view itemIds, std::string_view counts) {
    // The configuration has to be in place before the relaunch, which brings up the mail.
    game.options.config = Shopper::ConfigWithMail(itemIds, counts);
    game.Relaunch();
    game.WaitForPopup("ui_popup_rewarditem");
  }

  /// The shown items as "sprite label at x".
  std::vector<std::string> MailItems() const {
    std::vector<std::string> items;
    for (int number = 1; number <= 4; ++number) {
      const std::string path = fmt::format("ui_popup_rewarditem/Item{}", number);
      if (!game.IsShown(path)) continue;
      const Node& item = game.Find(path);
      items.push_back(fmt::format("{} {} at {}", item.Child<UISprite>("Sprite")->SpriteName(), game.Text(path),
                                  item.LocalPosition().x));
    }
    return items;
  }

  // The order matters: the shopper and the starting goods are both initialised from the game.
  Game game;
  Shopper shopper{game};
  const Goods start = Goods::Of(game.StoredRecord());
};

TEST_F(GiftsTest, PushMessagesAddUpAndAreGrantedOnce) {
  // Keys count in either case. Hints add up to 3 + 1 = 4, while undos stay at 2 because the
  // negative count is ignored. "abc", "0" and the key "m" give nothing.
  shopper.ReceivePush(R"({"h": "3", "U": "2", "s": "abc", "m": "9"})");
  shopper.ReceivePush(R"({"h": "1", "u": "-7", "s": "0"})");
  CheckNotices();
  // Arrives while the first notice is open, so it is left out of that one and waits for the next
  // check.
  shopper.ReceivePush(R"({"s": "1200"})");
  EXPECT_EQ(game.AnswerNotice(), GameText("reward_item") + "\nHint : 4\nUndo : 2");
  EXPECT_EQ(Gained(), (Goods{.hint = 4, .undo = 2}));

  CheckNotices();
  EXPECT_EQ(game.AnswerNotice(), GameText("reward_item") + "\nShuffle : 1,200");
  ExpectNoMoreNotices();
  game.Relaunch();
  ExpectNoMoreNotices();
  EXPECT_EQ(Gained(), (Goods{.hint = 4, .undo = 2, .shuffle = 1200}));
}

TEST_F(GiftsTest, APushGiftOutlastsARunThatEndsBeforeItIsTaken) {
  shopper.ReceivePush(R"({"h": "3"})");
  game.Kill();
  game.Relaunch();
  // The notice is up but unanswered when the game is killed, so its gift must be kept and joined
  // with the later push.
  game.WaitForPopup("ui_popup_common");
  shopper.ReceivePush(R"({"u": "2"})");
  game.Kill();
  game.Relaunch();
  EXPECT_EQ(game.AnswerNotice(), GameText("reward_item") + "\nHint : 3\nUndo : 2");
  // The kept gift has to go once it is granted, or the next launch would grant it again.
  EXPECT_FALSE(SecurePrefs::HasKey(FirebaseMessageManager::kKeptGiftKey));
  game.Kill();
  game.Relaunch();
  ExpectNoMoreNotices();
  EXPECT_EQ(Gained(), (Goods{.hint = 3, .undo = 2}));
}

TEST_F(GiftsTest, HugeCountsStopAtTheLimit) {
  // Two keys that differ in case are both counted. Their sum of 4,000,000,000 does not fit an int,
  // so the stored count stops at INT_MAX.
  shopper.ReceivePush(R"({"h": "2000000000", "H": "2000000000"})");
  CheckNotices();
  game.AnswerNotice();
  EXPECT_EQ(game.StoredRecord()._hintItemCount, INT_MAX);
}

TEST_F(GiftsTest, AMailIsTakenOnceAndOnlyByItsButton) {
  // Ids and counts pair up by place, and id 0 is the undo, id 1 the hint. The popup shows the hint
  // first all the same, and spaces the items 120 apart around the middle.
  RelaunchWithMail("[0, 1, 2, 3]", "[1, 2, 3, 4000]");
  EXPECT_THAT(MailItems(), ::testing::ElementsAre("DailyHint X 2 at -180", "DailyUndo X 1 at -60",
                                                  "DailyShuffle X 3 at 60", "DailyMagic X 4,000 at 180"));
  game.Back();
  game.Wait(0.5f);
  // The point is taken once, so that the second tap lands on the same spot whatever the first has
  // done to the button.
  const Vec2 button = game.TouchPoint(game.Find("GetBtn")).value();
  game.TapAt(button);
  game.TapAt(button);
  ExpectNoMoreNotices();
  game.Relaunch();
  ExpectNoMoreNotices();
  EXPECT_EQ(Gained(), (Goods{2, 1, 3, 4000}));
}

TEST_F(GiftsTest, AMailThatWasShownButNotTakenComesAgain) {
  RelaunchWithMail("[2]", "[3]");
  // Saving while the mail is open must not mark it as taken.
  SavePlayerRecord();
  game.Relaunch();
  game.WaitForPopup("ui_popup_rewarditem");
  game.Tap("GetBtn");
  // Killed right after the tap, so the gift must have been stored by then.
  game.Kill();
  game.Relaunch();
  ExpectNoMoreNotices();
  EXPECT_EQ(Gained(), (Goods{.shuffle = 3}));
}

TEST_F(GiftsTest, APushThatArrivesOverTheMailIsKept) {
  RelaunchWithMail("[2]", "[3]");
  EXPECT_THAT(MailItems(), ::testing::ElementsAre("DailyShuffle X 3 at 0"));
  shopper.ReceivePush(R"({"u": "6"})");
  game.Tap("GetBtn");
  game.WaitForLobby();
  CheckNotices();
  game.AnswerNotice();
  EXPECT_EQ(Gained(), (Goods{.undo = 6, .shuffle = 3}));
}

TEST_F(GiftsTest, TheEventOpensByItselfOnce) {
  // Without this key the event counts as not yet opened.
  SecurePrefs::DeleteKey(GameManager::EVENT_KEY);
  CheckNotices();
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("BottomPanel/Shop"));
  game.Back();
  ExpectNoMoreNotices();
}

TEST(GemPassNoticeTest, ANewWeekIsAnnouncedAndEachWaitingRewardOfferedOnce) {
  Game game;
  VipPassData& week = PlayerRecord()._userVipPass.GetCurrentWeekendEventData();
  week._isFirstNotiComplete = false;
  week.isNormalRewardList[0] = false;
  week._level = 2;
  // The relaunch reads the record from storage, so the changed week has to be saved first.
  SavePlayerRecord();
  game.Relaunch();
  EXPECT_EQ(game.AnswerNotice(), GameText("gempass_start"));

  const auto isOffered = [&] {
    game.WaitForLobby();
    FirebaseMessageManager::Instance()->CheckRecieveItem();
    if (game.TopPopup().empty()) return false;
    game.WaitForPopup("ui_popup_gempass");
    // Closes the popup, so that the next call starts from the lobby again.
    game.Back();
    return true;
  };
  EXPECT_TRUE(isOffered());
  EXPECT_FALSE(isOffered());
  // Reward 0 was offered once and stays quiet after that. Taking it makes the next one the waiting
  // reward, which gets an offer of its own.
  PlayerRecord()._userVipPass.GetCurrentWeekendEventData().SetNormal(0);
  EXPECT_TRUE(isOffered());
}

}  // namespace
}  // namespace km
