/*
 * Paints the map of stages from the next stage to play and animates progress on it. CheckSprite
 * draws the whole map at rest; Celebrate and OpenBox play on top of it and share one Burst
 * particle system. Nodes are looked up by name on each use, so the rows must be named Chapter1
 * upwards and their cells 1 upwards.
 */
#include "events/pairs/stage_map.h"

#include "base/format.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/animation.h"
#include "engine/scene/component_type.h"
#include "widgets/particle_system.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_tweener.h"

namespace km {
namespace {

const auto kType = ComponentType<EventStageMap>("EventStageMap");

constexpr Color kLocked{0.654f, 0.654f, 0.654f, 1};
constexpr Color kCleared{0.203f, 0.803f, 0.729f, 1};
constexpr Color kCurrent{0.05f, 0.458f, 0.855f, 1};
constexpr float kSecondsBeforeBox = 1;

void Paint(UISprite& sprite, Color color, bool pulses) {
  sprite.SetColor(color);
  sprite.Get<TweenAlpha>()->SetEnabled(pulses);
}

}  // namespace

Node* EventStageMap::Row(int chapter) const { return Child(FormatInvariant("Chapter{0}", chapter)); }

UISprite& EventStageMap::Cell(EventStage stage) const {
  return *Row(stage.Chapter())->Child<UISprite>(std::to_string(stage.Number()));
}

// Once all stages are cleared, next lies past the last one: no cell matches it, so all are painted
// as cleared, and its chapter is one above the last, so all rows are drawn as finished.
void EventStageMap::CheckSprite(EventStage next) {
  for (EventStage stage; stage.index < CEventStageInfo::kStageCount; stage = stage.Next()) {
    const bool isNext = stage.index == next.index;
    Paint(Cell(stage), isNext ? kCurrent : stage.index < next.index ? kCleared : kLocked, isNext);
  }
  for (int chapter = 1; chapter <= kEventChapterCount; ++chapter) DrawChapter(chapter, next.Chapter());
}

void EventStageMap::DrawChapter(int chapter, int currentChapter) {
  const Node* row = Row(chapter);
  const Color color = chapter > currentChapter ? kLocked : kCleared;
  row->Child<UISprite>("Back")->SetColor(color);
  // A row may have no arrow, so Find is tested here.
  if (const Node* arrow = row->Find("Arrow")) Paint(*arrow->Get<UISprite>(), color, chapter == currentChapter);
  row->Child("Cleared")->SetActive(chapter < currentChapter);
  ShowBox(chapter, chapter < currentChapter);
}

void EventStageMap::ShowBox(int chapter, bool open) {
  UISprite* box = Row(chapter)->Child<UISprite>("Box");
  box->SetSprite(FormatInvariant(open ? "reward_{0}_1" : "reward_{0}", chapter));
  // Fits the box to the picture just set, open or closed.
  box->SetNaturalSize();
}

void EventStageMap::Celebrate(EventStage next) {
  // After the last stage there is no next cell to burst on.
  if (next.index >= CEventStageInfo::kStageCount) return;
  Burst(Cell(next).GetNode());
  PlayEffect(AUDIOCLIP::EVENTSUCCESS);
}

void EventStageMap::Burst(const Node& at) {
  ParticleSystem* burst = Child<ParticleSystem>("Burst");
  burst->GetNode().SetPosition(at.Position());
  burst->Play();
}

Routine EventStageMap::OpenBox(int chapter) {
  // CheckSprite draws a finished chapter's box open, so it is closed first and opened again after
  // the shake.
  ShowBox(chapter, false);
  co_await Seconds{kSecondsBeforeBox};
  const Ref<Animation> shake = Row(chapter)->Child<Animation>("Box");
  shake->Play();
  while (shake->IsPlaying()) co_await NextFrame{};
  ShowBox(chapter, true);
  Burst(shake->GetNode());
}

}  // namespace km
