/*
 * Builds two rings of card pictures once, then plays them as a celebration that lasts until it is
 * stopped. The main routine grows the win picture, deals the inner ring, then the outer, and
 * waits; each ring turns in a routine of its own as soon as its last card is out. All of them
 * share _isRotation: it is set before the first ring flies and clearing it ends the turning and
 * the wait, after which the main routine hides the rings and brings the village tile back.
 */
#include "stage/result/result_card.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/element.h"
#include "engine/time.h"
#include "stage/effects/ramp.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/age.h"
#include "stage/village/ui_village.h"
#include "table/card/card_picture.h"
#include "widgets/particle_system.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

const auto kType = ComponentType<ResultCard>("ResultCard");

constexpr float kPictureScale = 0.8f;
constexpr float kPictureGrowSeconds = 0.1f;
// A card takes one frame at 50 frames a second. At 60, a frame adds about 0.83 to t, so it takes
// two.
constexpr float kCardFlightSeconds = 1.f / 50;
constexpr float kDegreesPerSecond = 20;
constexpr int kRanks = 13;
constexpr int kSuits = 4;

}  // namespace

// The counts have to be read before OnInit, which builds the rings from them.
void ResultCard::Load(const Element& element) {
  _inCount = element.Int("inner");
  _outCount = element.Int("outer");
}

void ResultCard::OnInit() {
  _popup = Child("popup");
  _in.root = Child("popup/In");
  _out.root = Child("popup/Out");
  MakeCards(_in, _inCount);
  MakeCards(_out, _outCount);
}

// Suit and rank step together, and as 4 and 13 share no factor, the first 52 cards all differ.
// Each card takes two depths, face below number, so an inner ring of up to 100 cards stays under
// the outer ring's first depth of 200.
void ResultCard::MakeCards(Ring& ring, int count) {
  for (int i = 0; i < count; ++i) {
    Node* card = Node::Instantiate(*Resources::LoadTemplate("Prefab/Stage/RingCard"), ring.root);
    const CardPicture picture(*card);
    picture.Show({static_cast<POOL_NAME>(ToInt(POOL_NAME::SPADE) + i % kSuits), 1 + i % kRanks});
    picture.face->SetDepth(ring.firstDepth + 2 * i);
    picture.number->SetDepth(ring.firstDepth + 2 * i + 1);
    card->SetLocalRotation(Euler(0, 0, -360.f * static_cast<float>(i) / static_cast<float>(count)));
    ring.cards.emplace_back(card);
  }
}

void ResultCard::StartResultCard() {
  // Accepting the auto-complete and its last card both announce the same win.
  if (!_celebration) _celebration = StartRoutine(StartResultCardProc());
}

// This does not hide the rings. If they are still flying in, the main routine finishes dealing
// them before it sees the cleared flag and hides them.
void ResultCard::StopResultCard() {
  UITexture& picture = *IngameUIController::Instance()->_youWinSpr;
  picture.Get<Animation>()->Stop();
  picture.SetEnabled(false);
  _isRotation = false;
}

Routine ResultCard::StartResultCardProc() {
  // Held for the whole run, so the tile that was hidden is the one shown again even if the current
  // age changes meanwhile.
  const Ref<CAge> tile = UIVillage::Instance()->_currentAge;
  if (tile) tile->_object->SetActive(false);
  IngameUIController::Instance()->_colorPaper->Play();
  _isRotation = true;

  Routine picture = YouWinProc();
  co_await picture;
  _popup->SetActive(true);
  Routine inner = FlyInProc(_in);
  co_await inner;
  Routine outer = FlyInProc(_out);
  co_await outer;
  while (_isRotation) co_await NextFrame{};

  if (tile) tile->_object->SetActive(true);
  for (Node* part : {_in.root, _out.root, _popup}) part->SetActive(false);
}

Routine ResultCard::YouWinProc() {
  const Ref<UITexture> picture = IngameUIController::Instance()->_youWinSpr;
  picture->SetEnabled(true);
  picture->SetNaturalSize();
  // The picture and the rings belong to panels that the layouts move apart.
  picture->GetNode().Parent()->SetPosition(_in.root->Position());
  Routine grow =
      Ramp(kPictureGrowSeconds, [picture](float t) { picture->GetNode().SetLocalScale(Vec3(kPictureScale * t)); });
  co_await grow;
  picture->Get<Animation>()->Play();
}

// The ring is taken by value, so the reversal below touches a copy and the stored order survives
// for the next celebration. The nodes themselves are shared.
Routine ResultCard::FlyInProc(Ring ring) {
  ring.root->SetLocalRotation(kNoRotation);
  for (Node* card : ring.cards) card->SetActive(false);
  ring.root->SetActive(true);

  if (ring.direction < 0) std::ranges::reverse(ring.cards);
  for (Node* card : ring.cards) {
    // The card's own rotation turns the upward radius outwards: card 3 of 12 is turned by -90
    // degrees, so in the inner ring it flies to (230, 0, 0).
    const Vec3 destination = card->LocalRotation() * Vec3(0, ring.radius, 0);
    card->SetActive(true);
    for (float t = 0; t < 1;) {
      // A frame of exactly the flight's length must not fall short by rounding.
      t += Time::Delta() / kCardFlightSeconds + 1e-4f;
      card->SetLocalPosition(destination * Clamp01(t));
      co_await NextFrame{};
    }
  }
  StartRoutine(RotateProc(ring));
}

Routine ResultCard::RotateProc(Ring ring) {
  for (float degrees = 0; _isRotation; degrees += kDegreesPerSecond * Time::Delta()) {
    ring.root->SetLocalRotation(Euler(0, 0, degrees * static_cast<float>(ring.direction)));
    co_await NextFrame{};
  }
}

}  // namespace km
