/*
 * Passes a node's click, press and drag events on to the callbacks bound to it, and skips those
 * that are not set.
 */
#include "core/ui/ui_button_event.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType =
    ComponentType<UIButtonEvent>("UIButtonEvent").Handler("PlaySoundClick", &UIButtonEvent::PlaySoundClick);

}  // namespace

int UIButtonEvent::AddClickEvent(std::function<void()> callback) {
  onClickEvent.emplace(_nextEntry, std::move(callback));
  // Numbers only rise and are not reused after a removal, so the map's key order is the order of
  // adding.
  return _nextEntry++;
}

void UIButtonEvent::PlaySoundClick() { SoundManager::Instance()->PlayButtonClick(); }

void UIButtonEvent::OnClick() {
  // Copies, because a callback may bind the button anew.
  if (const auto callback = onClick) callback();
  // An entry removed by an earlier callback still runs for this click.
  for (const auto entries = onClickEvent; const auto& [entry, callback] : entries) callback();
}

void UIButtonEvent::OnPress(bool pressed) {
  if (onPress) onPress(pressed);
}

void UIButtonEvent::OnDrag(Vec2 delta) {
  if (onDrag) onDrag(delta);
}

}  // namespace km
