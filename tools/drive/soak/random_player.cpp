#include "drive/soak/random_player.h"

#include <fmt/format.h>

#include "core/ui/ui_popup_base.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "harness/pairs_player.h"
#include "harness/table_player.h"
#include "stage/stage_manager.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "widgets/ui_toolkit.h"

namespace km::soak {
namespace {

/// So many reachable controls are drawn, and the least used of them is taken.
constexpr int kControlsCompared = 3;
/// How often the player plays a card at the table, against the other actions.
constexpr int kCardPlays = 500, kCardPlaysInLetterSeason = 1500;
/// Engine seconds into a deal after which its letter may drop, and some to spare.
constexpr float kLetterWait = 35;
/// Engine seconds between the game's looks for a letter, the first of them after a deal's start.
constexpr float kLetterLooks = 30;
/// Frames in which the pause popup opens.
constexpr int kPauseOpens = 60;

const std::vector<const char*> kLeaveDeal = {"ui_popup_winningstreak/Ok", "ui_popup_pause/Done", "Done", "Pause"};
const std::vector<const char*> kResume = {"ui_popup_pause/Resume"};
const std::vector<const char*> kNewDeal = {"ui_popup_winningstreak/Ok", "ui_popup_pause/NewGame", "Pause"};
const std::vector<const char*> kErrands[] = {
    {},
    {},
    {"FirstBtns/NewGameBtn", "SecontBtns/NewGameBtn", "StartCheck"},
    {"EventResult/Next", "EventResult/Video", "ChapterReward/Take", "EventLobby/Play", "VillagePanel/Event", "Done"},
    {"btn_ok", "DeviceSave", "ServerSave", "ui_popup_platform/AOS", "ui_popup_config/Facebook", "Config", "Done"},
    {"StoreSheet/Buy", "btn_ok", "BottomPanel/Shop"},
    kLeaveDeal,
};

CardManager& Board() { return *CardManager::Instance(); }

/// A letter may still drop in the deal laid out, which it does only half a minute in.
bool IsLetterToCome() {
  const UserHolidayEvent& letters = PlayerRecord()._userHolidayEvent;
  const CardManager* table = CardManager::Existing();
  return table && table->_isInGame && letters.IsValidHolidayEvent() && !letters.IsGetStringThisGame &&
         !letters.isGetReward && Time::Now() - letters.appearTime < kLetterWait;
}

/// The next card that turns in the deal laid out looks for a letter.
bool IsLetterDue() {
  const UserHolidayEvent& letters = PlayerRecord()._userHolidayEvent;
  const CardManager* table = CardManager::Existing();
  return table && table->_isInGame && letters.IsValidHolidayEvent() && !letters.IsGetStringThisGame &&
         !letters.isGetReward && Time::Now() - letters.appearTime >= kLetterLooks;
}

/// With no popup and no sheet over it.
bool IsOnTop(GAME_STATUS status) {
  const StageManager* stage = StageManager::Existing();
  return stage && stage->_gameStatus == status && UIPopupBase::PopupCount() == 0 && Engine::Current().HasFocus();
}

/// Everything that takes touches, except the cards and their slots.
void CollectControls(const Node& node, std::vector<const Node*>& controls) {
  if (!node.IsActive()) return;
  if (const auto* collider = node.Get<BoxCollider>(); collider && collider->IsEnabled()) {
    if (!node.Get<CCard>() && !node.Get<CardBasePos>() && !node.Get<EventCard>()) controls.push_back(&node);
  }
  for (int i = 0; i < node.ChildCount(); ++i) CollectControls(*node.ChildAt(i), controls);
}

}  // namespace

void RandomPlayer::Act() {
  // A letter drops only half a minute into a deal, so in the letter season the player sticks to the cards, and one who
  // waits for a letter seldom leaves the deal.
  const bool isLetterToCome = IsLetterToCome();
  if (isLetterToCome && _game.TopPopup() == "ui_popup_pause" && _dice.Chance(80) && RunErrand(kResume)) return Idle();
  if (_dice.Chance(1)) _errand = _dice.Pick(kErrands);
  if (_dice.Chance(50) && !(isLetterToCome && _errand == kLeaveDeal) && RunErrand(_errand)) return Idle();

  const bool isAtTable = IsOnTop(GAME_STATUS::PLAY) && !Board()._wholeCardList.empty();
  const int cardPlays = PlayerRecord()._userHolidayEvent.IsValidHolidayEvent() ? kCardPlaysInLetterSeason : kCardPlays;
  const bool isAtPairs = IsOnTop(GAME_STATUS::EVENT) && EventCardManager::Instance()->_isEventGameStart;
  _dice.RunOneOf({
      {isAtTable ? cardPlays : 0, [this] { PlayCards(); }},
      {isAtPairs ? 1500 : 0, [this] { PlayPairs(); }},
      {IsOnTop(GAME_STATUS::LOBBY) ? 15 : 0, [this] { TapAt("the table", Centre("StartCheck")); }},
      {isLetterToCome && isAtTable ? 15 : 100, [this] { TapControl(); }},
      {5, [this] { HoldControl(); }},
      {10, [this] { Fumble(); }},
      {_game.TopPopup() == "ui_popup_shop" ? 40 : 5, [this] { Scroll(); }},
      {isLetterToCome ? 1 : 7, [this] { Back(); }},
  });
  Idle();
}

void RandomPlayer::Wander() {
  if (_dice.Chance(50) || !RunErrand(kLeaveDeal)) _dice.Chance(85) ? TapControl() : Back();
  _game.Step(_dice.Range(10, 30));
}

void RandomPlayer::Idle() {
  // The longest wait outlasts a video, which would otherwise always be skipped.
  const bool isVideo = !Engine::Current().HasFocus() && _game.IsShown("AdCard/Countdown");
  _dice.RunOneOf({
      {40, [this] { _game.Step(_dice.Range(0, 4)); }},
      {60, [this] { _game.Step(_dice.Range(4, 25)); }},
      {isVideo ? 300 : 1, [this] { _game.Step(_dice.Range(200, 300)); }},
  });
}

bool RandomPlayer::RunErrand(const Errand& errand) {
  for (const char* path : errand) {
    const Node* node = _game.TryFind(path);
    if (!node || !node->IsActive() || UIToolkit::Current().HitTest(UIToolkit::ScreenCenter(*node)) != node) continue;
    TapAt(node->Path(), UIToolkit::ScreenCenter(*node));
    return true;
  }
  return false;
}

std::optional<RandomPlayer::Control> RandomPlayer::PickControl() {
  std::vector<const Node*> nodes;
  CollectControls(Scenes::Root(), nodes);
  std::optional<Control> best;
  for (int compared = 0; compared < kControlsCompared && !nodes.empty();) {
    std::swap(nodes.back(), nodes[_dice.Range(0, static_cast<int>(nodes.size()))]);
    const Node& node = *nodes.back();
    nodes.pop_back();
    const Vec2 point = UIToolkit::ScreenCenter(node);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point) || UIToolkit::Current().HitTest(point) != &node) continue;
    ++compared;
    Control control{node.Path(), point};
    if (!best || _uses[control.path] < _uses[best->path]) best = std::move(control);
    // Else a control that has been used much could never be reached again beside one that has not.
    if (_dice.Chance(20)) break;
  }
  if (best) ++_uses[best->path];
  return best;
}

void RandomPlayer::TapAt(std::string_view what, Vec2 point) {
  _journal.Note(fmt::format("tap {}", what));
  _game.TapAt(point);
}

Vec2 RandomPlayer::Centre(std::string_view path) const { return UIToolkit::ScreenCenter(_game.Find(path)); }

void RandomPlayer::TapControl() {
  const std::optional<Control> control = PickControl();
  if (!control) return TapAt("anywhere, with no control in reach", AnyPoint());
  TapAt(control->path, control->point);
  if (_dice.Chance(10)) TapAt("again", control->point);
}

/// The screen may change under the finger.
void RandomPlayer::HoldControl() {
  const std::optional<Control> control = PickControl();
  if (!control) return;
  _journal.Note("hold " + control->path);
  _game.Press(control->point);
  if (_dice.Chance(50)) Back();
  _game.Step(_dice.Range(0, 40));
  _game.Release();
}

void RandomPlayer::Fumble() {
  const Vec2 from = AnyPoint();
  if (_dice.Chance(60)) return TapAt(fmt::format("at {:.0f} {:.0f}", from.x, from.y), from);
  _journal.Note(fmt::format("drag from {:.0f} {:.0f}", from.x, from.y));
  _game.DragBetween(from, AnyPoint(), 4);
}

void RandomPlayer::Scroll() {
  _journal.Note("wheel");
  _game.Wheel(Screen::Size() / 2.f, _dice.Range(-8.f, 8.f));
}

void RandomPlayer::Back() {
  _journal.Note("back key");
  _game.Back();
}

Vec2 RandomPlayer::AnyPoint() { return {_dice.Range(0.f, Screen::Width()), _dice.Range(0.f, Screen::Height())}; }

void RandomPlayer::PlayCards() {
  _dice.RunOneOf({
      {30, [this] { TapAt("the stock", UIToolkit::ScreenCenter(*Board()._backCardPos)); }},
      {40, [this] { TapCard(); }},
      {20, [this] { DragCard(); }},
      {6, [this] { SkipTowardsWin(); }},
  });
}

/// One that can move, as a rule.
const CCard& RandomPlayer::AnyCard() {
  CardPile cards = Board()._wholeCardList;
  std::erase_if(cards, [](const CCard* card) {
    const bool isHome = std::ranges::count(Board()._upCardBaseList, card, &Ref<CCard>::Get) > 0;
    return isHome || !card->_isActiveCard || !(Board().FoundationFor(*card) || Board().ColumnFor(*card));
  });
  return *_dice.Pick(cards.empty() || _dice.Chance(15) ? Board()._wholeCardList : cards);
}

void RandomPlayer::TapCard() {
  // At times, when the card that its move turns looks for a letter, the player leaves the deal as the cards move.
  const CCard* uncovering = IsLetterDue() && _dice.Chance(40) ? CardThatUncovers() : nullptr;
  const CCard& card = uncovering ? *uncovering : AnyCard();
  TapAt(CardName(card.Face()), TablePlayer::Grip(card));
  if (uncovering) LeaveAsTheCardsMove();
}

/// One that can move off a face-down card, which turns as it goes; null when none can.
const CCard* RandomPlayer::CardThatUncovers() {
  CardPile cards = Board()._wholeCardList;
  std::erase_if(cards, [](const CCard* card) {
    const bool isOnFaceDown = card->_parentCard && !card->_parentCard->IsFaceUp();
    return !isOnFaceDown || !card->_isActiveCard || !(Board().FoundationFor(*card) || Board().ColumnFor(*card));
  });
  return cards.empty() ? nullptr : _dice.Pick(cards);
}

/// Pauses while the cards that a tap sent still move, and leaves the deal from the pause: whatever they turn on landing
/// is of a deal left.
void RandomPlayer::LeaveAsTheCardsMove() {
  _game.Step();
  if (!RunErrand({"TopInfoPanel/Pause"})) return;
  for (int frame = 0; frame < kPauseOpens && !_game.CanTap("ui_popup_pause/Done"); ++frame) _game.Step();
  const bool quits = _dice.Chance(50);
  if (!RunErrand({quits ? "ui_popup_pause/Done" : "ui_popup_pause/NewGame"})) return;
  _journal.Reach("play", "deals left as their cards move");
  // The streak's question may follow.
  _errand = quits ? kLeaveDeal : kNewDeal;
}

void RandomPlayer::DragCard() {
  const CCard& card = AnyCard();
  CardTarget target = _dice.Chance(50) ? Board().FoundationFor(card) : Board().ColumnFor(card);
  if (!target) target = _dice.Pick(Board()._botBase).Get();
  _journal.Note("drag " + CardName(card.Face()));
  _game.DragBetween(TablePlayer::Grip(card), UIToolkit::ScreenCenter(target.GetNode()), 2);
}

/// Random moves win no deal, so the table is laid a few moves from its end, with points for a building or a whole age.
void RandomPlayer::SkipTowardsWin() {
  StageManager& stage = *StageManager::Instance();
  if (!Board().IsFree() || !TablePlayer::IsStill() || !stage._canGameSave || Board()._gameClear) return;
  // Nor before a letter that may still drop in the deal has had its chance.
  if (IsLetterToCome()) return;
  const TableLayout endings[] = {
      {.columns = {"H13"}, .foundations = "S13 D13 C13 H12"},
      {.columns = {"-H13 S13"}, .foundations = "S12 D13 C13 H12"},
      {.columns = {"-H13 S12", "-D13 H12", "C13"}, .foundations = "S11 D11 C12 H11"},
  };
  _journal.Note("skip towards the win");
  stage.SetBonusPoint(_dice.Pick({0, 700, 5'000, 60'000}));
  TablePlayer(_game).Arrange(_dice.Pick(endings));
}

void RandomPlayer::PlayPairs() {
  const std::vector<EventCard*> hidden = PairsPlayer::Hidden();
  if (hidden.empty()) return;
  const EventCard* card = _dice.Pick(hidden);
  const std::vector<Ref<EventCard>>& cards = EventCardManager::Instance()->_eventCardList;
  const auto picked = std::ranges::find_if(cards, &EventCard::IsBeingPicked);
  const EventCard* first = picked != cards.end() ? *picked : EventCardManager::Instance()->_first;
  if (first && _dice.Chance(85)) {
    for (const EventCard* other : hidden) {
      if (other != first && other->_id == first->_id) card = other;
    }
  }
  TapAt(fmt::format("pair card {}", card->_id), UIToolkit::ScreenCenter(card->GetNode()));
}

}  // namespace km::soak
