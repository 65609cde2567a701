#pragma once

#include <vector>

#include "core/pool/c_object.h"
#include "table/card/card_picture.h"

namespace km {

class UIWidget;

/// The ghost of a hint: a copy of a card, and of those on it, that glides to the target and fades.
class CHintCard : public CObject {
 public:
  /// A ghost from the pool of that suit.
  static CHintCard* Take(POOL_NAME suit);

  CObject* InitHintCard(CCard* card, Vec3 startPos, Vec3 endPos, int depth) override;
  void InitHintChildCard(CHintCard* card, const std::string& numberSpriteName, int depth, Vec3 localPos, int cardNum,
                         POOL_NAME poolName) override;
  void ObjectOn() override;
  void ObjectOff() override;

 private:
  void Awake() override;
  void Dress(Node* parent, CompleteCardInfo face, int depth);
  Routine HintProc();

  POOL_NAME _poolName{};
  Ref<UIWidget> _widget;
  CardPicture _picture;
  Vec3 _endPos{0};
  /// A copy of a card of the run, which the main ghost carries.
  bool _isChild = false;
  std::vector<Ref<CHintCard>> _hintCard;
};

}  // namespace km
