/*
 * Draws the front of a card from two sprites: `Show` picks both images from the suit and the
 * number and tints the number, and `SetDepth` stacks them.
 */
#include "table/card/card_picture.h"

#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr Color kRedRank{0.8f, 0.067f, 0.2f, 1};
constexpr Color kBlackRank{0.133f, 0.2f, 0.2f, 1};

std::string FaceSpriteName(CompleteCardInfo card) {
  constexpr std::string_view kSuitLetters = "SDCH";
  // The letters follow the order of the pool names from SPADE, so SPADE gives S and the next name
  // D; `at` throws outside those four.
  const std::string letter(1, kSuitLetters.at(ToInt(card._poolName) - ToInt(POOL_NAME::SPADE)));
  return card._cardNum < kJackRank ? letter : letter + std::to_string(card._cardNum);
}

}  // namespace

CardPicture::CardPicture(const Node& parent)
    : face(parent.Child<UISprite>("Sprite")), number(parent.Child<UISprite>("Number")) {}

void CardPicture::Show(CompleteCardInfo card) const {
  face->SetSprite(FaceSpriteName(card));
  number->SetSprite(std::to_string(card._cardNum));
  number->SetNaturalSize();
  number->SetColor(IsRed(card._poolName) ? kRedRank : kBlackRank);
}

void CardPicture::SetDepth(int depth) const {
  face->SetDepth(depth + 1);
  number->SetDepth(depth + 2);
}

}  // namespace km
