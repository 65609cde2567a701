/*
 * Keeps the list of the tour's legs, walks those asked for and gathers the faults of the labels on
 * the way. `Leg` constants in other sources enter themselves as the program starts. A leg then
 * calls `Shoot`, which writes a picture and adds to `_faults`, and `Run` hands that list over and
 * leaves it empty.
 */
#include "drive/tour.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "widgets/ui_label.h"

namespace km {
namespace {

/// A text that had to shrink below this size is as good as cut off.
constexpr float kSmallestReadable = 13;

// Built on first use, so that a leg from another source can enter itself whichever source is
// initialised first.
std::vector<Tour::Leg>& Legs() {
  static std::vector<Tour::Leg> legs;
  return legs;
}

/// Empty for a label that is fine.
std::string FaultOf(UILabel& label) {
  const TextLayout& layout = label.Layout();
  for (const TextLayout::Letter& letter : layout.letters) {
    if (!label.GetFont()->dynamicFont->HasGlyph(letter.character)) return "a glyph is missing";
  }
  if (layout.size.x > label.Width() + 1 || layout.size.y > label.Height() + 1) return "it is outside its box";
  // A label set at 20 fails below 13, but one set at 11 only below 11.
  if (layout.fontSize < std::min(kSmallestReadable, label.FontSize()))
    return fmt::format("it shrank to {}", layout.fontSize);
  return {};
}

}  // namespace

Tour::Leg::Leg(const char* legName, void (*legWalk)(Tour&)) : name(legName), walk(legWalk) { Legs().push_back(*this); }

std::vector<std::string> Tour::Run(std::string_view only) {
  for (const Leg& leg : Legs()) {
    // An empty `only` is found in every name and so walks all legs.
    if (std::string_view(leg.name).find(only) != std::string_view::npos) leg.walk(*this);
  }
  return std::exchange(_faults, {});
}

GameOptions Tour::Options() const { return {.language = language, .window = size}; }

void Tour::Shoot(Game& game, std::string_view name) {
  game.Screenshot(folder / fmt::format("{}.png", name));
  for (UILabel* label : Scenes::Root().GetAllInChildren<UILabel>()) {
    if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
    if (const std::string fault = FaultOf(*label); !fault.empty()) {
      _faults.push_back(fmt::format("{}: {} \"{}\": {}", name, label->GetNode().Path(), label->Text(), fault));
    }
  }
}

}  // namespace km
