/*
 * Runs the daily card draw from the deal to the payout. Rewards are fixed before the cards are
 * dealt, so picking only decides which of them are paid. Each pick moves an index from `_rotIndex`
 * to `_selectedIndex`, and the routines animate from these two lists. After the first pick the
 * player may buy a second, which sends the remaining cards through a shuffle and back to
 * ClickCard. ClickRecv pays for every picked card, saves and closes.
 */
#include "popups/daily/ui_popup_daily.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/random.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "popups/daily/daily_draw.h"
#include "popups/daily/rot.h"
#include "popups/open_popup.h"
#include "services/ads/ads_manager.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"
#include "widgets/particle_system.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

// The scene counts the cards from 1, the code from 0.
const auto kType = ComponentType<UIPopupDaily>("UIPopupDaily")
                       .Handler("ClickCard1", [](UIPopupDaily& popup) { popup.ClickCard(0); })
                       .Handler("ClickCard2", [](UIPopupDaily& popup) { popup.ClickCard(1); })
                       .Handler("ClickCard3", [](UIPopupDaily& popup) { popup.ClickCard(2); })
                       .Handler("ClickCard4", [](UIPopupDaily& popup) { popup.ClickCard(3); })
                       .Handler("ClickOnemore", &UIPopupDaily::ClickOnemore)
                       .Handler("ClickRecv", &UIPopupDaily::ClickRecv);

constexpr Vec3 kDealOrigin{0, -12, 0};
constexpr Vec3 kSlots[] = {{-260, -12, 0}, {-90, -12, 0}, {90, -12, 0}, {260, -12, 0}};
constexpr Vec3 kReceiveBeside{-160, -232, 0}, kReceiveAlone{0, -232, 0};
constexpr Vec3 kLabelBesideMark{33, -4, 0}, kLabelAlone{0, -4, 0};
constexpr float kPassedOverScale = 0.8f;
// The back is a sprite on the card's own node: the high depth puts it over the front, the low one
// under it.
constexpr int kBackOnTop = 200, kBackBehind = 18;
constexpr int kShufflePasses = 5;

/// A ticket spent on one more card buys it until the receive button, also across launches.
constexpr const char* kOneMorePaidKey = "DAILY_ONE_MORE_PAID";

bool IsOneMorePaid() { return SecurePrefs::GetInt(kOneMorePaidKey) == 1; }

/// Progress a second.
constexpr float kDealSpeed = 1.5f, kTurnSpeed = 2, kRevealSpeed = 3, kScaleSpeed = 5, kShuffleSpeed = 6;

}  // namespace

// A points card shows the amount from GameManager, the same source that ClickRecv pays from, and
// not the count of its row, which is 0 in the built-in table.
void UIPopupDaily::Card::SetIcon() const {
  const bool isPoint = reward._kind == DAILY_KIND::POINT;
  auto* icon = node->Child<UISprite>("Front/one");
  if (const std::optional<Booster> booster = BoosterOf(reward._kind)) icon->SetSprite(SpriteOf(*booster));
  if (isPoint) icon->SetSprite("point_icon");
  node->Child<UILabel>("Front/Label")
      ->SetText(isPoint ? Format("{0:N0}", GameManager::Instance()->GetFreePoint()) : Format("x{0:N0}", reward._count));
}

void UIPopupDaily::Card::SetPickable(bool pickable) const { node->Get<BoxCollider>()->SetEnabled(pickable); }

void UIPopupDaily::Card::SetGlow(bool on) const {
  Rot* glow = node->Child<Rot>("Eff");
  glow->SetActive(on);
  on ? glow->Play() : glow->Stop();
}

void UIPopupDaily::Card::SetPulse(bool on) const {
  auto* pulse = node->Child<Animation>("Front");
  if (on) return pulse->Play();
  pulse->Stop();
  // The animation can stop at any size, so the normal one is put back by hand.
  pulse->GetNode().SetLocalScale(Vec3(1));
}

// At t = 0.5 the card stands at 90 degrees, edge on, so the back changes its depth while neither
// side can be seen.
void UIPopupDaily::Card::Turn(float t) const {
  node->SetLocalRotation(Euler(0, Lerp(180, 0, t), 0));
  node->Get<UISprite>()->SetDepth(t < 0.5f ? kBackOnTop : kBackBehind);
}

void UIPopupDaily::Card::Play(AUDIOCLIP clip) const {
  SoundManager::Instance()->PlayOneshot(AUDIOMIXERGROUP::EFFECT_MASTER, node->Get<AudioSource>(), clip);
}

void UIPopupDaily::OnAwake() {
  for (int i = 0; i < kCardCount; ++i) _cards[i].node = Child(Format("popup/Bg/{0}", i + 1));
  _recvBtn = Child("popup/Bg/RecvBtn");
  _adsBtn = Child("popup/Bg/AdsBtn");
}

// The escape lock and the hold taken here last until ClickRecv, the one way out of this popup, as
// the back key is refused too.
void UIPopupDaily::Open() {
  PlayEffect(AUDIOCLIP::DOUBLEPOINT);
  _hold.Take();
  GameManager::Instance()->SetCanEsc(false);
  InitRewardCard();
}

void UIPopupDaily::InitRewardCard() {
  _recvBtn->SetActive(false);
  _adsBtn->SetActive(false);
  // Points take part only while the selected age is not yet clear.
  const bool wantsPoints = !UIVillage::Instance()->IsClearAge(ToInt(PlayerRecord()._selectedAgeKind));
  DailyDraw draw(DataManager::Instance()->GetDailyReward(), wantsPoints);
  for (Card& card : _cards) {
    // Only the first card is drawn as the first item, which keeps the other amount of its booster
    // off the remaining cards.
    card.reward = draw.GetSelectItemIndex(&card == &_cards.front());
    card.SetIcon();
    // Cards stay locked until they lie in their slots; a pick during the deal would come before
    // `_rotIndex` is filled.
    card.SetPickable(false);
    card.SetGlow(false);
    card.Turn(0);
  }
  StartRoutine(InitPosProc());
}

Routine UIPopupDaily::InitPosProc() {
  // At 1.5 a second the deal takes about two thirds of a second. The loop ends without drawing t =
  // 1, so the exact slots are set after it.
  for (float t = 0; t < 1; t += kDealSpeed * Time::SmoothDelta()) {
    for (int i = 0; i < kCardCount; ++i) _cards[i].node->SetLocalPosition(Lerp(kDealOrigin, kSlots[i], t));
    co_await NextFrame{};
  }
  for (int i = 0; i < kCardCount; ++i) {
    _cards[i].node->SetLocalPosition(kSlots[i]);
    _cards[i].SetPickable(true);
    _rotIndex.push_back(i);
  }
}

void UIPopupDaily::ClickCard(int index) {
  // Locks all cards before anything moves, so that one round takes one pick.
  for (const Card& card : _cards) card.SetPickable(false);
  _selectedIndex.push_back(index);
  // Picking card 2 first leaves 0, 1 and 3 here, to be turned up in that order.
  std::erase(_rotIndex, index);
  StartRoutine(OpenCardProc(index));
  IngameUIController::Instance()->_colorPaper->Play();
}

// Turns up the picked card, then the others one after another so the player sees what was passed
// over, shrinks those, and only then brings the buttons. The second round runs the same way with
// two picked cards and two others.
Routine UIPopupDaily::OpenCardProc(int index) {
  _cards[index].Play(AUDIOCLIP::CARDUP);
  Routine turn = TurnUpProc(index, kTurnSpeed);
  co_await turn;
  // On the second round OneMoreProc has stopped the first card's pulse, so both start together
  // here and beat in step.
  for (const int picked : _selectedIndex) _cards[picked].SetPulse(true);
  _cards[index].SetGlow(true);

  for (const int other : _rotIndex) {
    _cards[other].Play(AUDIOCLIP::CARDOVER);
    Routine reveal = TurnUpProc(other, kRevealSpeed);
    co_await reveal;
  }
  for (float t = 0; t < 1;) {
    t += kScaleSpeed * Time::SmoothDelta();
    for (const int other : _rotIndex) {
      _cards[other].node->SetLocalScale(Vec3(Lerp(1, kPassedOverScale, t)));
      // The wait is inside the inner loop, so one card changes per frame and t moves on once per
      // round. With three cards left, the shrinking takes three times as long as kScaleSpeed
      // suggests.
      co_await NextFrame{};
    }
  }
  ShowButtons();
}

Routine UIPopupDaily::TurnUpProc(int index, float speed) {
  for (float t = 0; t < 1;) {
    t += speed * Time::SmoothDelta();
    _cards[index].Turn(t);
    co_await NextFrame{};
  }
}

void UIPopupDaily::ShowButtons() {
  // A card that was paid for but not yet received is offered again without a new ticket or video.
  const bool isFree = PlayerRecord()._isNoBanner || IsOneMorePaid();
  const bool hasVideo = AdsManager::Instance()->GetAdReady() && GameManager::Instance()->IsNetworkConnected();
  // With two cards picked there is no further offer, and the receive button moves to the middle.
  const bool offersMore = _selectedIndex.size() == 1 && (isFree || hasVideo);
  Child("popup/Bg/Note")->SetActive(false);
  _recvBtn->SetActive(true);
  _recvBtn->SetLocalPosition(offersMore ? kReceiveBeside : kReceiveAlone);
  _adsBtn->SetActive(offersMore);
  // The mark beside the label shows only when the card costs a video or a ticket; without it the
  // label is centred.
  _adsBtn->Child("Sprite")->SetActive(!isFree);
  _adsBtn->Child("Label")->SetLocalPosition(isFree ? kLabelAlone : kLabelBesideMark);
}

void UIPopupDaily::ClickOnemore() {
  if (PlayerRecord()._isNoBanner || IsOneMorePaid()) return SetOneMoreCard();
  // The ad may have gone since the button was shown. The button then stops taking clicks and shows
  // its note, while the receive button still works.
  if (!AdsManager::Instance()->GetAdReady()) {
    _adsBtn->Get<BoxCollider>()->SetEnabled(false);
    return _adsBtn->Child("Noads")->SetActive(true);
  }
  // A ticket is spent in the flush that keeps what it bought; a watched video is kept as soon as it ends.
  const auto keepBought = [] { SecurePrefs::SetInt(kOneMorePaidKey, 1); };
  // A spent ticket leads straight to the next card, and otherwise the video is shown. If it is not
  // watched to the end nothing changes, and both buttons stay as they are.
  OfferVideo("ads_bonjusitem", Bind([this, keepBought](bool ticketSpent) {
               if (ticketSpent) return SetOneMoreCard();
               AdsManager::Instance()->ShowAds(Bind([this, keepBought](bool watched) {
                 if (!watched) return;
                 keepBought();
                 SetOneMoreCard();
               }));
             }),
             keepBought);
}

void UIPopupDaily::SetOneMoreCard() {
  // Both buttons go before the routine starts, so the player can neither receive nor buy again
  // while the cards move.
  _recvBtn->SetActive(false);
  _adsBtn->SetActive(false);
  StartRoutine(OneMoreProc());
}

// Brings the cards that were passed over back to full size, turns them face down, mixes their
// places and unlocks them for the second pick. The first card stays open in its slot.
Routine UIPopupDaily::OneMoreProc() {
  for (const int picked : _selectedIndex) _cards[picked].SetPulse(false);
  size_t next = 0;
  for (float t = 0; t < 1; ++next) {
    t += kScaleSpeed * Time::SmoothDelta();
    _cards[_rotIndex[next % _rotIndex.size()]].node->SetLocalScale(Vec3(Lerp(kPassedOverScale, 1, t)));
    co_await NextFrame{};
  }
  // The loop resizes one card a frame and ends as soon as t reaches 1, which leaves the others a
  // little short of full size.
  for (const int other : _rotIndex) _cards[other].node->SetLocalScale(Vec3(1));

  _cards.front().Play(AUDIOCLIP::CARDOVER);
  for (float t = 0; t < 1;) {
    t += kTurnSpeed * Time::SmoothDelta();
    // Running t backwards turns the cards from face up to face down.
    for (const int other : _rotIndex) _cards[other].Turn(1 - t);
    co_await NextFrame{};
  }
  // Each pass takes about a sixth of a second, so five take a little under one second.
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    Routine shuffle = ShufflePassProc(_rotIndex);
    co_await shuffle;
  }

  for (const int other : _rotIndex) _cards[other].SetPickable(true);
  // Shuffling moved the cards but not their indexes. Sorting by x lets the next reveal run from
  // left to right again.
  std::ranges::sort(_rotIndex, {}, [this](int other) { return _cards[other].node->LocalPosition().x; });
}

// Takes the list by value, so the routine has its own copy across the frames it waits.
Routine UIPopupDaily::ShufflePassProc(std::vector<int> cards) {
  std::vector<Vec3> from;
  for (const int card : cards) {
    from.push_back(_cards[card].node->LocalPosition());
    _cards[card].Play(AUDIOCLIP::CARDOVER);
  }
  // The targets are the cards' own present places in another order, so no two cards share a slot
  // and none lands on the picked card. A card may also draw its own place and stay.
  std::vector<Vec3> to = from;
  Random::Shuffle(to);
  for (float t = 0; t < 1;) {
    t += kShuffleSpeed * Time::Delta();
    for (size_t i = 0; i < cards.size(); ++i) _cards[cards[i]].node->SetLocalPosition(Lerp(from[i], to[i], t));
    co_await NextFrame{};
  }
}

void UIPopupDaily::ClickRecv() {
  bool isPoint = false;
  for (const int picked : _selectedIndex) {
    const DailyPresentInfo& reward = _cards[picked].reward;
    // Adds to the record only; the single save further down covers all picked cards.
    if (const std::optional<Booster> booster = BoosterOf(reward._kind)) GrantBooster(*booster, reward._count);
    isPoint = isPoint || reward._kind == DAILY_KIND::POINT;
  }
  GameManager& game = *GameManager::Instance();
  if (isPoint) {
    StageManager::Instance()->SetBonusPoint(game.GetFreePoint());
    IngameUIController::Instance()->OweEarlyPoints(game.GetFreePoint(), false);
  }
  // Counts a full day from this moment, not to the next midnight as the daily missions do.
  PlayerRecord().SetDailyTime(GameManager::GetLocalTime().AddDays(1).Ticks());
  // The save flushes this with the grant.
  SecurePrefs::DeleteKey(kOneMorePaidKey);
  SavePlayerRecord();

  for (const Card& card : _cards) {
    card.SetGlow(false);
    card.SetPulse(false);
  }
  game.SetCanEsc(true);
  _hold.Release();
  // The caller learns from the answer whether points were among the picked cards.
  CloseWith(isPoint ? kPointsTaken : kItemsTaken);
}

}  // namespace km
