/*
 * Covers the game from its start and closes with an answer from a button or the back key.
 */
#include "platform/overlay/sheet.h"

#include "engine/engine.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<Sheet>("Sheet")
                       .Handler("Accept", [](Sheet& sheet) { sheet.Close(true); })
                       .Handler("Dismiss", [](Sheet& sheet) { sheet.Close(false); });

}  // namespace

void Sheet::Start() {
  // backAccepts is read when the callback runs, not now, so a later change counts.
  Engine::Current().Cover(*this, [this] { Close(backAccepts); });
}

void Sheet::Close(bool accepted) {
  GetNode().Destroy();
  // Emptied before the call, so a second Close answers nothing.
  if (const auto answer = std::exchange(onAnswer, {})) answer(accepted);
}

}  // namespace km
