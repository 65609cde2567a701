/*
 * Posts touches, wheel turns and text to a headless engine and checks what the widgets make of
 * them. Ear components, and in one test the callbacks of UICenterOnChild, append to the shared
 * string `heard`. Heard() returns and empties it, so an expectation covers only what came since
 * the previous one.
 */
#include "widgets/ui_input.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/widget_fixture.h"

namespace km {
namespace {

using Kind = InputEvent::Kind;

std::string heard;

class Ear : public Component {
 public:
  void Vanish() { GetNode().Destroy(); }

 private:
  void OnPress(bool pressed) override { heard += (pressed ? "+" : "-") + GetNode().name + " "; }
  void OnClick() override { heard += "click "; }
};
const auto kType = ComponentType<Ear>("Ear").Handler("Vanish", &Ear::Vanish);

class TouchTest : public WidgetTest {
 protected:
  TouchTest() { heard.clear(); }
  static std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(TouchTest, TheTopmostColliderGetsThePressAndTheRelease) {
  Make(R"(<root>
      <style name="key" size="100 100" collider="auto" components="Ear"/>
      <panel depth="2" clip="40 40"><widget name="clipped" style="key" depth="-5"/></panel>
      <panel depth="1"><widget name="high" style="key" depth="9"/><widget name="low" style="key" at="50 0"/></panel>
    </root>)");
  // The panel's depth outranks that of its widgets, so `clipped` at -5 beats `high` at 9. The clip
  // reaches only 20 units from the middle, so the tap at 30 falls through to `high`.
  Tap({0, 0});
  EXPECT_EQ(Heard(), "+clipped -clipped click ");
  Tap({30, 0});
  EXPECT_EQ(Heard(), "+high -high click ");
  Drag({80, 0}, {0, 0}, 4);
  EXPECT_EQ(Heard(), "+low -low ");

  Touch(Kind::Press, {80, 0});
  Touch(Kind::FocusLost, {});
  Touch(Kind::Release, {80, 0});
  EXPECT_EQ(Heard(), "+low -low ");
}

TEST_F(TouchTest, AClickHandlerMayDestroyItsOwnNode) {
  // The click attribute names Vanish twice, so one entry is still left when the first call
  // destroys the node.
  const Ref<Node> button =
      Make(R"(<root><widget name="b" size="50 50" click="Vanish Vanish" components="Ear"/></root>)")->Child("b");
  Tap({0, 0});
  EXPECT_FALSE(button);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "+b -b click ");
}

TEST_F(TouchTest, AListCoastsStaysInBoundsAndSwallowsTheClick) {
  Node* list = Make(R"(<root><panel name="list" clip="200 200"><UIScrollView/>
      <widget name="rows" size="200 1000" at="0 -400" collider="auto" components="Ear"/></panel></root>)")
                   ->Child("list");
  const auto scrolled = [list] { return list->LocalPosition().y; };
  // The rows are 800 units taller than the view, so scrolling ends at 800. Resting 20 frames
  // before the release ends the speed here; the quick drag below lets go in motion and coasts on
  // to that end.
  Drag({0, -50}, {0, 50}, 5, 20);
  Frames(100);
  EXPECT_NEAR(scrolled(), 100, 1);
  EXPECT_EQ(Heard(), "+rows -rows ");

  Drag({0, -90}, {0, 90}, 2);
  Frames(150);
  EXPECT_NEAR(scrolled(), 800, 0.2);
  EXPECT_NEAR(list->Get<UIPanel>()->ClipOffset().y, -800, 0.2);

  _engine.Post({Kind::Wheel, {360, 640}, 100});
  Frames(100);
  EXPECT_NEAR(scrolled(), 0, 0.2);

  _toolkit.canScroll = [](const Node&) { return false; };
  Drag({0, -50}, {0, 50}, 5);
  EXPECT_NEAR(scrolled(), 0, 0.2);
}

TEST_F(TouchTest, AStripSettlesOnTheNearestPageAndAFlickTurnsOne) {
  Node* strip = Make(R"(<root><panel name="strip" clip="700 200"><UIScrollView movement="horizontal"/><UICenterOnChild/>
      <widget name="0" size="700 200"/><widget name="1" at="700 0" size="700 200"/><widget name="2" at="1400 0" size="700 200"/>
    </panel></root>)")
                    ->Child("strip");
  auto* center = strip->Get<UICenterOnChild>();
  center->onCenter = [](Node* page) { heard += page->name; };
  center->onFinished = [] { heard += "."; };
  _toolkit.springStrength = [] { return 35.f; };

  // This drag covers 200 of 700 units, less than half a page, and rests, so page 0 returns. The
  // next covers only 100 but is let go in motion, which turns to page 1.
  Drag({100, 0}, {-100, 0}, 5, 20);
  Frames(15);
  Drag({50, 0}, {-50, 0}, 3);
  Frames(15);
  EXPECT_EQ(Heard(), "0.1.");
  EXPECT_NEAR(strip->LocalPosition().x, -700, 0.01);
}

TEST_F(TouchTest, ASliderFollowsTheFingerAndAnInputTheKeys) {
  Node* root = Make(R"(<root>
      <widget name="slider" size="200 20" collider="auto"><UISlider foreground="bar"/><sprite name="bar" sprite="white" size="200 20"/></widget>
      <label name="input" at="0 100" size="200 40" collider="auto"><UIInput digits="true" limit="3"/></label>
    </root>)");
  Drag({-90, 0}, {50, 0}, 2);
  // (50 + 100) / 200 is 0.75. The bar's left edge stays at -100, so its middle lies at -100 + 75.
  EXPECT_NEAR(root->Child<UISlider>("slider")->Value(), 0.75, 1e-4);
  EXPECT_NEAR(root->Child<UIWidget>("slider/bar")->Width(), 150, 0.01);
  EXPECT_NEAR(root->Child("slider/bar")->LocalPosition().x, -25, 0.01);

  _engine.Post({.kind = Kind::Text, .text = "9"});
  Tap({0, 100});
  // The `9` came before the tap gave the input focus. Here `x` is no digit and `4` exceeds the
  // limit, so Erase shortens 123.
  for (const char* key : {"1", "x", "2", "3", "4"}) _engine.Post({.kind = Kind::Text, .text = key});
  _engine.Post({Kind::Erase});
  Touch(Kind::Submit, {});
  EXPECT_EQ(root->Child<UILabel>("input")->Text(), "12");
}

}  // namespace
}  // namespace km
