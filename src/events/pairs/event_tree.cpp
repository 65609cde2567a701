/*
 * Shows the pieces of the tree won so far and plays the entrance of the newest. The pieces are
 * stored in chapter order, so a count is enough to show the right ones.
 */
#include "events/pairs/event_tree.h"

#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"

namespace km {
namespace {

const auto kType = ComponentType<EventTree>("EventTree");

}  // namespace

void EventTree::Awake() {
  _pieces = {Child("Trunk"), Child("Lights"), Child("Candy"), Child("Bell"), Child("Star")};
  _treeParticle = Child("Sparkle");
  AllOffTree();
}

void EventTree::ShowPieces(int count) {
  for (int piece = 0; piece < kEventChapterCount; ++piece) _pieces[piece]->SetActive(piece < count);
  _treeParticle->SetActive(count > 1);
}

// Chapters count from 1, hence the index below. The piece is made active before its entrance
// plays.
Routine EventTree::Grow(int chapter) {
  ShowPieces(chapter);
  const Ref<Animation> entrance = _pieces.at(chapter - 1)->Get<Animation>();
  entrance->Play();
  while (entrance->IsPlaying()) co_await NextFrame{};
}

}  // namespace km
