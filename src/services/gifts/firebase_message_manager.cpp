/*
 * Turns push messages into booster gifts, keeps them in SecurePrefs until they are granted, and
 * runs the chain of lobby notices. CheckRecieveItem starts the chain with a waiting push gift or,
 * without one, the mailbox; both paths end in EventPopupCheck. A gift is either pending in
 * _recieveItem or on offer in _offered, and the stored text is the sum of both. A gift whose
 * notice was never accepted is therefore pending again in the next run.
 */
#include "services/gifts/firebase_message_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "events/spring/ui_popup_lucky_bag.h"
#include "events/ui_event.h"
#include "events/ui_popup_gem_pass.h"
#include "platform/platform.h"
#include "popups/boosters.h"
#include "popups/open_popup.h"
#include "services/gifts/ui_popup_reward_item.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

/// The value of `GameManager::EVENT_KEY` once the event's lobby has opened by itself.
constexpr int kEventAnnounced = 1;

std::string Describe(const CRecieveItem& gift) {
  std::string text = GameText("reward_item");
  for (const Booster booster : {Booster::Hint, Booster::Shuffle, Booster::Undo, Booster::Magic}) {
    const int count = CountOf(booster, gift);
    if (count > 0) text += Format("\n{0} : {1:N0}", GameText(TextIdOf(booster)), count);
  }
  return text;
}

void CheckLiveEvent() {
  const int told = SecurePrefs::GetInt(GameManager::EVENT_KEY);
  const GameManager& game = *GameManager::Instance();
  if (game.HasEventEnded()) {
    // HasKey leaves out players to whom the event was never announced, and a value above
    // kEventAnnounced also keeps the end popup from opening.
    if (SecurePrefs::HasKey(GameManager::EVENT_KEY) && told <= kEventAnnounced) UIEvent::Instance()->OpenEventEnd();
  } else if (game.IsEventTime() && told == 0) {
    // Written before the popup opens, so that the next check does not announce the event again.
    SecurePrefs::SetInt(GameManager::EVENT_KEY, kEventAnnounced);
    UIEvent::Instance()->OpenPopup();
  }
}

void CheckLetterEvent() {
  // A bag that the game ended on is opened first; it can only close once open.
  if (const std::optional<int> letter = UIPopupLuckyBag::OwedLetter()) {
    auto* bag = UIPopupBase::Push<UIPopupLuckyBag>("ui_popup_luckybag");
    if (!bag) return;
    bag->AddAlphabetItem(*letter);
    // Closing the bag runs the check again, so further owed letters are opened one by one before
    // the holiday event gets its turn.
    bag->PopThen([](int) { CheckLetterEvent(); });
    return;
  }
  UserHolidayEvent& event = PlayerRecord()._userHolidayEvent;
  // Opens by itself in two cases: the event has not been shown yet, or it is cleared and its
  // reward is still unclaimed.
  if (event.IsValidHolidayEvent() && (!event.IsShowFirstPopup || (event.IsClear() && !event.isGetReward))) {
    StageManager::Instance()->OnClickHolidayEvent();
  }
}

VipPassData& PassWeek() { return PlayerRecord()._userVipPass.GetCurrentWeekendEventData(); }

/// The counts in the order of their fields.
std::string Encode(const CRecieveItem& gift) {
  // Decode reads by position, so both must keep this order. Two hints and one undo give "2 0 1 0".
  return fmt::format("{} {} {} {}", gift._hint, gift._shuffle, gift._undo, gift._magic);
}

std::optional<CRecieveItem> Decode(const std::string& text) {
  std::vector<int> counts;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<int> count = TryParseInt(word);
    // One bad word rejects the whole text, since a partial gift could put counts on the wrong
    // boosters.
    if (!count || *count < 0) return std::nullopt;
    counts.push_back(*count);
  }
  if (counts.size() != 4) return std::nullopt;
  return CRecieveItem{._hint = counts[0], ._shuffle = counts[1], ._undo = counts[2], ._magic = counts[3]};
}

void Add(CRecieveItem& sum, const CRecieveItem& gift) {
  // Relies on the setters adding to the field, as OnMessageReceived does when several messages
  // arrive before a notice.
  sum.SetHint(gift._hint);
  sum.SetUndo(gift._undo);
  sum.SetShuffle(gift._shuffle);
  sum.SetMagic(gift._magic);
}

}  // namespace

void FirebaseMessageManager::FirebaseMessageInit() {
  if (!GameManager::Instance()->isDependencySuccess) return;
  Platform::Get().push.Subscribe(Bind([this](const PushMessaging::Data& data) { OnMessageReceived(data); }));
  Log::Info("Listening for push messages");
}

void FirebaseMessageManager::OnDestroy() { Platform::Get().push.Subscribe({}); }

void FirebaseMessageManager::OnMessageReceived(const PushMessaging::Data& data) {
  // Reads the kept gift before anything is added; otherwise KeepGifts below would overwrite the
  // stored gift with the new one alone.
  std::optional<CRecieveItem>& pending = Pending();
  for (const auto& [key, value] : data) {
    if (!pending) pending.emplace();
    const std::string name = ToLower(key);
    // Text that is no number and negative numbers count as 0: "2" gives 2, "-3" and "abc" give 0.
    const int count = std::max(TryParseInt(value).value_or(0), 0);
    if (name == "h") pending->SetHint(count);
    if (name == "u") pending->SetUndo(count);
    if (name == "s") pending->SetShuffle(count);
  }
  if (!data.empty()) KeepGifts();
}

std::optional<CRecieveItem>& FirebaseMessageManager::Pending() {
  // The stored gift is read at most once in the life of this object. A second read could bring
  // back a gift that is already on offer and so double it.
  if (!std::exchange(_isKeptGiftRead, true) && SecurePrefs::HasKey(kKeptGiftKey)) {
    _recieveItem = Decode(SecurePrefs::GetString(kKeptGiftKey));
    if (!_recieveItem) Log::Warning("The kept gift of push messages cannot be read");
  }
  return _recieveItem;
}

void FirebaseMessageManager::KeepGifts() const {
  if (_offered.empty() && !_recieveItem) return SecurePrefs::DeleteKey(kKeptGiftKey);
  CRecieveItem sum = _recieveItem.value_or(CRecieveItem{});
  // Gifts on offer stay in the stored sum, or a run that ended with the notice open would lose
  // them.
  for (const CRecieveItem& gift : _offered) Add(sum, gift);
  SecurePrefs::SetString(kKeptGiftKey, Encode(sum));
}

void FirebaseMessageManager::CheckRecieveItem() {
  if (!Pending()) return CheckMailBox();
  // Taken out now, so that what arrives while the notice is open gets a notice of its own.
  const CRecieveItem gift = *std::exchange(_recieveItem, std::nullopt);
  // The gift only moves from pending to offered, so the stored sum is unchanged and needs no
  // writing here.
  _offered.push_back(gift);
  const auto take = [this, gift] {
    // The grant and the removal of the stored gift belong together: the grant alone would give the
    // gift again in the next run, the removal alone would lose it.
    SecurePrefs::Transaction([&] {
      GrantBoosters(gift);
      SavePlayerRecord();
      // Two equal gifts may be on offer at once; whichever is erased, the same sum remains.
      _offered.erase(std::ranges::find(_offered, gift));
      KeepGifts();
    });
    EventPopupCheck();
  };
  ShowMessage(GameText("notice"), Describe(gift), Bind(take));
}

void FirebaseMessageManager::CheckMailBox() {
  const std::optional<CRecieveItem> mail = RemoteConfig().CheckMailBox();
  if (!mail) return EventPopupCheck();
  // Closing this popup leads through SaveRecieveItem back to CheckMailBox, so letters are shown
  // one after another until none is left.
  OpenPopup<UIPopupRewardItem>("ui_popup_rewarditem", Bind([this](int) { SaveRecieveItem(); }), *mail);
}

void FirebaseMessageManager::SaveRecieveItem() {
  IngameUIController::Instance()->RefreshAllItem();
  CheckMailBox();
}

void FirebaseMessageManager::EventPopupCheck() {
  CheckLiveEvent();
  CheckLetterEvent();
  CheckGemPass();
}

void FirebaseMessageManager::CheckGemPass() {
  PlayerRecord()._userVipPass.Init();
  VipPassData& week = PassWeek();
  if (week._isFirstNotiComplete) return OfferGemPassReward();

  // Marked and saved before the notice is shown, so a run that ends while it is open does not
  // announce the week again.
  week.SetFirstNotiComplete();
  IngameUIController::Instance()->RefreshGemPassInfo();
  StageManager::Instance()->SetGemPassEndTime(week.endTicks);
  SavePlayerRecord();
  ShowNotice("gempass_start", Bind([this] { OfferGemPassReward(); }));
}

void FirebaseMessageManager::OfferGemPassReward() {
  // The first call only counts and opens nothing, even with a reward waiting. If the reward reads
  // "3", the second call opens the popup and remembers "3", a third call with "3" stays quiet, and
  // a change to "4" opens it again.
  const bool isFirstCheck = _gemPopupCount++ == 0;
  const std::string reward = PassWeek().IsExistReward();
  std::string& lastOffered = GameManager::Instance()->_gemPassPopupString;
  if (isFirstCheck || reward.empty() || reward == lastOffered) return;
  lastOffered = reward;
  OpenPopup<UIPopupGemPass>("ui_popup_gempass", {});
}

}  // namespace km
