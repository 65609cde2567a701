#pragma once

#include <array>

#include "engine/scene/component.h"
#include "events/pairs/board_rules.h"

namespace km {

/// The tree above the pair game's board. It gains a piece with every chapter: itself, lights, candy, bells and a star.
class EventTree : public Component {
 public:
  void Awake() override;
  /// Shows what has been won before a stage.
  void CheckTree(EventStage stage) { ShowPieces(stage.ChaptersBefore()); }
  void AllOffTree() { ShowPieces(0); }
  /// Adds a chapter's piece, and ends when that has settled.
  Routine Grow(int chapter);

 private:
  void ShowPieces(int count);

  std::array<Ref<Node>, kEventChapterCount> _pieces;
  Ref<Node> _treeParticle;
};

}  // namespace km
