#include "engine/scene/component_type.h"
#include "table/card_manager.h"

namespace km {
namespace {

/// The stock's slot. A tap that reaches it turns the waste back, once the last card has been drawn.
class AppearCard : public Component {
 public:
  void OnClick() override {
    CardManager& board = *CardManager::Instance();
    if (board.IsFree() && board.CanAppearCardClick()) board.ResetAppearCard(false);
  }
};

const auto kType = ComponentType<AppearCard>("AppearCard");

}  // namespace
}  // namespace km
