#include "drive/soak/awkward_ends.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/ui/ui_popup_base.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"

namespace km::soak {
namespace {

/// Of the times that the gates close or a popup closes.
constexpr int kMashPercent = 20;

/// Calls its owner at the end of each of the game's frames, after every update, routine and tween of it.
class FrameEndWatcher : public Component {
 public:
  std::function<void()> onFrameEnd;

 private:
  void LateUpdate() override { onFrameEnd(); }
};

/// The template of the topmost popup that plays its closing animation; empty when none does.
std::string ClosingPopup() {
  for (int index = UIPopupBase::PopupCount() - 1; index >= 0; --index) {
    const UIPopupBase& popup = *UIPopupBase::CurrentPopupIndex(index);
    if (popup.IsClosed() && popup.IsPopupTweening()) return popup.popupTagName;
  }
  return "";
}

int BoostersHeld() {
  const PlayData& record = PlayerRecord();
  return record._undoItemCount + record._shuffleItemCount + record._magicItemCount;
}

}  // namespace

AwkwardEnds::AwkwardEnds(Game& game, std::uint64_t seed, Journal& journal, Mishaps& mishaps)
    : _game(game), _dice(~seed), _journal(journal), _mishaps(mishaps) {
  _game.options.betweenFrames = [this] { BetweenFrames(); };
}

void AwkwardEnds::Watch() {
  if (_watcher) return;
  // A new launch.
  _isKillOwed = false;
  _closing.clear();
  Node& node = *Node::Create("SoakFrameEnd");
  Scenes::Keep(node);
  node.Add<FrameEndWatcher>()->onFrameEnd = [this] { SeeFrameEnd(); };
  _watcher = &node;
}

void AwkwardEnds::During(const std::function<void()>& action) {
  struct Disarm {
    bool& isArmed;
    ~Disarm() { isArmed = false; }
  } disarm{_isArmed = true};
  action();
}

void AwkwardEnds::SeeFrameEnd() {
  const StageManager* stage = StageManager::Existing();
  const AdsManager* ads = AdsManager::Existing();
  if (!stage || !ads || Scenes::ActiveName() != "Stage") return;
  const CardManager& table = *CardManager::Instance();

  // From the frame that spends the item until the board is still.
  const int boosters = BoostersHeld();
  _isBoosterPlaying = boosters < _boostersHeld || (_isBoosterPlaying && table.IsBusy());
  _boostersHeld = boosters;

  const std::string closing = ClosingPopup();
  const bool hasClosed = !_closing.empty() && closing != _closing;
  _closing = closing;

  const Moment moments[] = {
      {"the last card lands", table._upCardBaseList.size() == kCardCount, 30, 0},
      {"the deal is won", stage->_gameStatus == GAME_STATUS::RESULT, 30, 0},
      {"a deal asks for its interstitial", ads->_adColonyFullBannerShow && table._noPause, 50, 0},
      // Popups close so often that more ends would leave little time to play.
      {"a popup closes", !closing.empty(), 2, 12},
      {"a popup has closed", hasClosed, 2, 0},
      {"a point transfer runs", IngameUIController::Instance()->_isLevelUpPointProc, 10, 150},
      {"a booster plays", _isBoosterPlaying, 10, 30},
  };
  for (const Moment& moment : moments) See(moment);

  // The game takes no key while they are closed, and what follows often starts in the frame that opens them: a deal
  // that asks for its interstitial there, or the pause's choice as its popup has closed.
  const GameManager& game = *GameManager::Instance();
  Mash("the gates are closed", !game.CAN_CLICK || !game.CAN_ESC);
  Mash("a popup closes", !closing.empty());
}

void AwkwardEnds::Mash(const char* what, bool isOn) {
  Watched& watched = _mashed[what];
  if (!isOn) {
    watched = {};
    return;
  }
  if (watched.frames++ == 0 && _isArmed && _dice.Chance(kMashPercent)) {
    watched.actAt = 0;
    _journal.Reach("ends", fmt::format("back keys while {}", what));
  }
  // A key pressed now comes in the next frame, before the game looks at the keys: the frame in which this ends is
  // pressed too.
  if (watched.actAt == 0 && _isArmed) Engine::Current().Post({InputEvent::Kind::Back});
}

void AwkwardEnds::See(const Moment& moment) {
  Watched& watched = _watched[moment.name];
  if (!moment.isOn) {
    watched = {};
    return;
  }
  if (watched.frames++ == 0 && _isArmed && _dice.Chance(moment.percent)) {
    watched.actAt = moment.spread > 0 ? _dice.Range(0, moment.spread) : 0;
  }
  if (watched.frames - 1 == watched.actAt && _isArmed) Act(moment.name);
}

void AwkwardEnds::Act(const char* moment) {
  _dice.RunOneOf({
      {40,
       [&] {
         _journal.Reach("ends", fmt::format("closed as {}", moment));
         Engine::Current().Quit();
       }},
      {35,
       [&] {
         _journal.Reach("ends", fmt::format("killed as {}", moment));
         _isKillOwed = true;
       }},
      {25,
       [&] {
         _journal.Reach("ends", fmt::format("back key as {}", moment));
         Engine::Current().Post({InputEvent::Kind::Back});
       }},
  });
}

void AwkwardEnds::BetweenFrames() {
  if (!std::exchange(_isKillOwed, false) || !_isArmed || _game.HasQuit()) return;
  _mishaps.Crash();
  // Nothing of the action goes on, as nothing would after a crash.
  throw HarnessError("the game was killed");
}

}  // namespace km::soak
