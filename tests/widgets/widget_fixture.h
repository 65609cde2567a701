#pragma once

#include <cstring>

#include "engine/engine_fixture.h"
#include "widgets/ui_toolkit.h"

namespace km {

/// The toolkit on a headless engine, with two sprites: "white", and "frame", red with a blue rim of 4 units.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() {
    Image atlas(40, 20);
    for (int y = 0; y < atlas.height; ++y) {
      for (int x = 0; x < atlas.width; ++x) {
        const bool inside = x >= 26 && x < 34 && y >= 6 && y < 14;
        std::memcpy(atlas.At(x, y), x < 20 ? "\xff\xff\xff\xff" : inside ? "\xff\0\0\xff" : "\0\0\xff\xff", 4);
      }
    }
    Write("Atlas/UI@100.png", atlas.EncodePng());
    Write("Atlas/UI.json", R"({"size": [40, 20], "sprites": {"white": {"rect": [2, 2, 16, 16]},
                                "frame": {"rect": [22, 2, 16, 16], "border": [5, 5, 5, 5]}}})");
  }

  /// Positions are interface units from the middle of the screen.
  void Touch(InputEvent::Kind kind, Vec2 at) {
    _engine.Post({kind, at + Vec2(360, 640)});
    Frames(1);
  }
  void Tap(Vec2 at) { Drag(at, at, 0); }
  void Drag(Vec2 from, Vec2 to, int frames, int restFrames = 0) {
    Touch(InputEvent::Kind::Press, from);
    for (int i = 1; i <= frames; ++i) Touch(InputEvent::Kind::Move, Lerp(from, to, 1.f * i / frames));
    Frames(restFrames);
    Touch(InputEvent::Kind::Release, to);
  }

  UIToolkit _toolkit{_engine};
};

}  // namespace km
