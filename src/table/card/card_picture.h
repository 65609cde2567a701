#pragma once

#include "engine/ref.h"
#include "table/rules/card_rules.h"

namespace km {

class Node;
class UISprite;

/// The front of a card: the suit's face and the tinted rank above it.
struct CardPicture {
  CardPicture() = default;
  /// Takes the children "Sprite" and "Number".
  explicit CardPicture(const Node& parent);

  void Show(CompleteCardInfo card) const;
  /// The face lies one above `depth` and the rank two.
  void SetDepth(int depth) const;

  Ref<UISprite> face;
  Ref<UISprite> number;
};

}  // namespace km
