#pragma once

#include <optional>

#include "core/ui/ui_popup_base.h"

namespace km {

class BoxCollider;

/// Opens a lucky bag and puts its letter among the others.
class UIPopupLuckyBag : public UIPopupBase {
 public:
  void AddAlphabetItem(int index) { alphabetIndex = index; }
  /// Opens the bag, and then closes the popup.
  void OnClickBtnOk();
  void OnClickBtnClose();
  static std::string GetSpriteAlphabet(bool isHas, int iconIndex);

  /// A letter that has dropped is owed until its bag is opened, also across launches. Stored with the next flush, so
  /// call it inside the transaction of the drop.
  static void OweLetter(int letter);
  static std::optional<int> OwedLetter();

 private:
  void OnAwake() override;
  void OnStart() override;
  bool OnKeyBack() override { return isOpenLuckyBag && UIPopupBase::OnKeyBack(); }

  void OpenLuckyBag();
  Routine OpenProc();
  Routine FlyToBoxProc();
  UISprite& Box(int letter) const;
  void ShowOwned(int letter);

  Ref<Node> _bag;
  Ref<UISprite> _moveIcon;
  Ref<BoxCollider> _button;
  Ref<UILabel> _buttonLabel;
  int alphabetIndex = 0;
  bool isOpenLuckyBag = false;
};

}  // namespace km
