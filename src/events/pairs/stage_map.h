#pragma once

#include "engine/scene/component.h"
#include "events/pairs/board_rules.h"

namespace km {

class UISprite;

/// The map in the event's lobby: a row of five stages and a reward box for each chapter.
class EventStageMap : public Component {
 public:
  /// Draws the progress up to the stage that is to be played next.
  void CheckSprite(EventStage next);
  /// Draws the eye to that stage.
  void Celebrate(EventStage next);
  /// Shuts a chapter's box, and after a moment shakes it open.
  Routine OpenBox(int chapter);

 private:
  Node* Row(int chapter) const;
  UISprite& Cell(EventStage stage) const;
  void DrawChapter(int chapter, int currentChapter);
  void ShowBox(int chapter, bool open);
  void Burst(const Node& at);
};

}  // namespace km
