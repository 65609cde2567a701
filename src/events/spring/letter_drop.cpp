// The card table's share in the spring event: the check for a letter, and the drop of its bag.

#include "base/parse.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/saturate.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/audio/audio.h"
#include "engine/time.h"
#include "events/spring/flying_sprite_obj.h"
#include "events/spring/ui_popup_lucky_bag.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"

namespace km {
namespace {

constexpr float kSecondsBetweenChecks = 1;
/// Where the popup shows the bag, in world units.
constexpr Vec3 kBagPosition{0, 0.18f, 0};

/// Holds the table while its bag flies and opens, and gives the status that it found, for the release to give back.
GAME_STATUS HoldTable(CardManager& table) {
  StageManager& stage = *StageManager::Instance();
  const GAME_STATUS found = stage._gameStatus;
  GameManager::Instance()->SetInputGates(false);
  table.SetCardProcessing(true);
  stage.SetGameStatus(GAME_STATUS::POPUP);
  return found;
}

void ReleaseTable(CardManager& table, GAME_STATUS found) {
  GameManager::Instance()->SetInputGates(true);
  table.SetCardProcessing(false);
  StageManager::Instance()->SetGameStatus(found);
}

void CountDroppedLetter() {
  int count = TryParseInt(SecurePrefs::GetString(kHolidayCountKey)).value_or(0);
  AddSaturating(count, 1);
  SecurePrefs::SetString(kHolidayCountKey, std::to_string(count));
}

}  // namespace

void CardManager::CheckHolidayEvent(Vec3 pos) {
  if (!_isInGame || _gameClear || _isMagicProc || StageManager::Instance()->_gameStatus != GAME_STATUS::PLAY) return;
  if (Time::Now() - _holidayCheckDeltaTime <= kSecondsBetweenChecks) return;
  _holidayCheckDeltaTime = Time::Now();
  // The next letter waits until the bag of the last one is open.
  if (UIPopupLuckyBag::OwedLetter()) return;

  const int letter = PlayerRecord()._userHolidayEvent.AppearAlphabet();
  if (letter == UserHolidayEvent::kNoLetter) return;
  // The deal has used its letter in the same flush that keeps the letter owed.
  SecurePrefs::Transaction([letter] {
    CountDroppedLetter();
    UIPopupLuckyBag::OweLetter(letter);
    SavePlayerRecord();
  });
  ShowLuckyBagAppear(true, letter, pos.x, pos.y);
}

void CardManager::DropOwedLetter() {
  const std::optional<int> letter = UIPopupLuckyBag::OwedLetter();
  const Vec3 stock = _backCardPos->Position();
  if (letter) ShowLuckyBagAppear(true, *letter, stock.x, stock.y);
}

void CardManager::ShowLuckyBagAppear(bool isShow, int addIndex, float x, float y) {
  if (!isShow) return;
  flyingSpriteObj = ObjectPool::Take<CFlyingSpriteObj>(POOL_NAME::FLYINGOBJ);
  if (!flyingSpriteObj) return;
  const GAME_STATUS found = HoldTable(*this);
  PlayEffect(AUDIOCLIP::TREASURE_ITEM_GET, _audioSource);

  const auto openBag = [this, addIndex, found](CFlyingSpriteObj* bag) {
    bag->ObjectOff();
    flyingSpriteObj = nullptr;
    auto* popup = UIPopupBase::Push<UIPopupLuckyBag>("ui_popup_luckybag");
    popup->AddAlphabetItem(addIndex);
    popup->PopThen(Bind([this, found](int) { ReleaseTable(*this, found); }));
  };
  flyingSpriteObj->Flying({x, y, 0}, kBagPosition, Bind(openBag), false);
}

}  // namespace km
