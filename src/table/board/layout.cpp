/*
 * Finds the table's nodes once and then places and dresses them: the upper row for either hand,
 * the empty-slot sprites and the streak badge. `OnInit` calls `FindAnchors` before
 * `SwitchCardPos`, which moves the nodes found there. `SwitchCardPos` moves the anchors first and
 * then lets `PlaceUpperCards` bring the loose cards after them.
 */
#include "base/format.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/audio/audio.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "table/card/card.h"
#include "table/card/card_base_pos.h"
#include "table/card_manager.h"
#include "widgets/ui_label.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

// The strings are the keys the click methods are registered under, so renaming a method does not
// change the name it answers to.
const auto kType = ComponentType<CardManager>("CardManager")
                       .Handler("ClickUndo", &CardManager::ClickUndo)
                       .Handler("ClickHint", &CardManager::ClickHint)
                       .Handler("ClickShuffle", &CardManager::ClickShuffle)
                       .Handler("ClickMagic", &CardManager::ClickMagic)
                       .Handler("ClickManualAutoComplete", &CardManager::ClickManualAutoComplete);

/// The x of everything in the upper row. The fan slots are counted from the waste.
struct UpperRow {
  float stock;
  std::array<float, kFoundationCount> foundations;
  float waste;
  std::array<float, kFanSlotCount> fan;
};

// The two rows are no exact mirror images: in both, the foundations run from left to right and
// each further fan slot lies 35 to the left. Fan values add to the waste's x, so the first slot is
// at -200 + 70 = -130 here and at 200 + 0 = 200 in the other row.
constexpr UpperRow kLeftPos{-300, {0, 100, 200, 300}, -200, {70, 35, 0}};
constexpr UpperRow kRightPos{300, {-300, -200, -100, 0}, 200, {0, -35, -70}};
constexpr float kUpperRowY = 156;

/// The offsets of the streak badge's anchors.
struct BadgeEdges {
  float bottom, top;
};

constexpr BadgeEdges kBadgeUp{-20, 280}, kBadgeDown{-20, 80};
constexpr BadgeEdges kNotchBadgeUp{180, 280}, kNotchBadgeDown{60, 160};

}  // namespace

void CardManager::OnInit() {
  FindAnchors();
  LoadCompleteDeck();
  SetGameLevel();
  SwitchCardPos(PlayerRecord()._cardPos);
  _isGameRestartOrNewGameOrExit = SecurePrefs::GetInt(kLeftThroughPauseKey) == 1;
}

void CardManager::FindAnchors() {
  const Node& panel = *Scenes::Find("UI Root/CardPanel");
  _audioSource = Get<AudioSource>();
  _backCardPos = panel.Child("BackCard");
  _refreshSpr = _backCardPos->Child<UISprite>("Back");
  _appearCardPos = panel.Child("AppearCard");
  // Node names count from 1 and the arrays from 0: Pos1 becomes slot 0, u1 foundation 0, and the
  // node named 1 column 0.
  for (int i = 0; i < kFanSlotCount; ++i) _appearCardPoses[i] = _appearCardPos->Child(fmt::format("Pos{}", i + 1));
  for (int i = 0; i < kFoundationCount; ++i) _upBase[i] = panel.Child<CardBasePos>(fmt::format("u{}", i + 1));
  for (int i = 0; i < kColumnCount; ++i) _botBase[i] = panel.Child<CardBasePos>(std::to_string(i + 1));

  // These lines append, so a second run would list each placeholder twice.
  for (const CardBasePos* slot : _upBase) _cardBackObjs.emplace_back(&slot->GetNode());
  for (const CardBasePos* slot : _botBase) _cardBackObjs.emplace_back(&slot->GetNode());
  _cardBackObjs.push_back(_backCardPos);

  _winningWidge = panel.Child<UIWidget>("WinningStreakObj");
  _winningAni = _winningWidge->Child<Animation>("WinningStreak");
  _winningLabel = _winningAni->Child<UILabel>("Winning");
}

void CardManager::SwitchCardPos(CARD_POS pos) {
  // With any other value the anchors and the recorded side stay as they are, but the cards are
  // still placed and the record is saved.
  if (pos == CARD_POS::LEFT || pos == CARD_POS::RIGHT) {
    const UpperRow& row = pos == CARD_POS::LEFT ? kLeftPos : kRightPos;
    _backCardPos->SetLocalPosition({row.stock, kUpperRowY, 0});
    _appearCardPos->SetLocalPosition({row.waste, kUpperRowY, 0});
    for (int i = 0; i < kFanSlotCount; ++i) _appearCardPoses[i]->SetLocalPosition({row.fan[i], 0, 0});
    for (int i = 0; i < kFoundationCount; ++i) {
      _upBase[i]->GetNode().SetLocalPosition({row.foundations[i], kUpperRowY, 0});
    }
    PlayerRecord().SetCardPos(pos);
  }
  PlaceUpperCards();
  SavePlayerRecord();
}

void CardManager::PlaceUpperCards() {
  // By their links, which a card in the air has changed already. The rest of a foundation moves with its ace.
  for (const CCard* card : _wholeCardList) {
    // Moves just the cards linked to neither a card nor a base, such as those in the stock. Their
    // resting places follow from the anchors, which must have moved by now.
    if (!card->_parentCard && !card->_cardBasePos) card->GetNode().SetPosition(card->RestingPlace().World());
  }
}

// Takes the age from the record, as `PlayBgm` does when it calls this after a change of age.
void CardManager::SetFixedCardSpr() {
  const AGE_KIND age = PlayerRecord()._selectedAgeKind;
  _refreshSpr->SetSprite(FormatInvariant("{0}_Refresh", age));
  for (const CardBasePos* slot : _upBase) slot->Get<UISprite>()->SetSprite(FormatInvariant("{0}_A", age));
  for (const CardBasePos* slot : _botBase) slot->Get<UISprite>()->SetSprite(FormatInvariant("{0}_K", age));
}

void CardManager::SwitchBackCardObjs(bool value) {
  for (Node* placeholder : _cardBackObjs) placeholder->SetActive(value);
}

void CardManager::SwitchWinningCount(bool value, bool isUp) {
  // `isUp` counts only when the badge is shown; hiding it leaves its place and text untouched.
  if (value) {
    UpDownWinningWidget(isUp);
    _winningLabel->SetText(Format("{0:N0}", PlayerRecord()._winningStreakPoint));
  }
  _winningAni->SetActive(value);
}

void CardManager::UpDownWinningWidget(bool isUp) {
  const bool notch = GameManager::Instance()->_isIphoneX;
  // With a notch, the lower badge moves up as a whole by 80, from -20 and 80 to 60 and 160. The
  // upper one keeps its top offset of 280 and only has its bottom raised, from -20 to 180.
  const BadgeEdges edges = isUp ? (notch ? kNotchBadgeUp : kBadgeUp) : (notch ? kNotchBadgeDown : kBadgeDown);
  _winningWidge->bottomAnchor.absolute = edges.bottom;
  _winningWidge->topAnchor.absolute = edges.top;
  // Comes last, so that both new offsets are taken up together.
  _winningWidge->ResetAnchors();
}

void CardManager::WinningStraekAni() { _winningAni->Play(); }

}  // namespace km
