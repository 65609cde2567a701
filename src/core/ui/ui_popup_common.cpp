/*
 * Finds the notice's two buttons on creation and later shows, captions and places them for the
 * requested type; a caption is a key for the localized label inside the button.
 */
#include "core/ui/ui_popup_common.h"

#include "core/data/localized_labels.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<UIPopupCommon>("UIPopupCommon");

void ShowButton(Node& button, std::string captionId) {
  button.SetActive(true);
  button.GetInChildren<ReplaceWordForLanguage>()->SetFindKey(std::move(captionId));
}

}  // namespace

void UIPopupCommon::OnAwake() {
  trans_no = Child("popup/btn_cancel");
  trans_ok = Child("popup/btn_ok");
}

void UIPopupCommon::SetButtonType(UIPopupPrefab type) {
  if (type == UIPopupPrefab::OkCancel) {
    ShowButton(*trans_no, "no");
    ShowButton(*trans_ok, "yes");
  } else {
    trans_no->SetActive(false);
    ShowButton(*trans_ok, "ok");
    // With the other button hidden, this one moves to x 0 and keeps its height.
    trans_ok->SetLocalPosition({0, trans_ok->LocalPosition().y, 0});
  }
}

}  // namespace km
