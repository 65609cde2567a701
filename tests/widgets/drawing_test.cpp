/*
 * Draws small scenes written as XML and checks the pixels, the number of draw calls or the
 * resulting layout. `Make` builds a scene, and a screenshot or a step of the engine renders it.
 * Tests of drawing shortcuts compare whole pictures, because leaving work out must not change a
 * pixel. The rest cover cameras, anchors, text setting, the glyph texture and particle effects.
 */
#include "engine/draw/opacity_map.h"
#include "engine/scene/camera.h"
#include "engine/time.h"
#include "widgets/particle_extention.h"
#include "widgets/ui_label.h"
#include "widgets/widget_fixture.h"

namespace km {
namespace {

constexpr unsigned kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kBlack = 0;

class DrawingTest : public WidgetTest {
 protected:
  // A black backdrop behind everything else, so that a pixel that no test sprite covers reads as
  // `kBlack`.
  DrawingTest() {
    Make(R"(<root><panel depth="-1"><sprite sprite="white" color="#000000" anchor="fill"/></panel></root>)");
  }

  /// The colour at interface units from the middle of a picture.
  static unsigned At(const Image& image, int x, int y) {
    // Interface units grow upwards and picture rows downwards, hence the minus. In a picture 720
    // high, y = 200 is row 160.
    const std::uint8_t* pixel = image.At(image.width / 2 + x, image.height / 2 - y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  static TextLayout Set(std::string_view text, Vec2 box, int maxLines = 0) {
    return TextLayout::Make(text,
                            {.font = &Font::Get(Font::Face::Bold), .fontSize = 40, .box = box, .maxLines = maxLines});
  }
};

TEST_F(DrawingTest, DepthClipAlphaSlicesAndFillsReachThePixels) {
  Make(R"(<root>
      <style name="green" sprite="white" color="#00ff00" size="100 100"/>
      <panel depth="2" clip="20 20"><sprite style="green" rotation="30"/></panel>
      <panel depth="1">
        <sprite sprite="frame" size="100 100" depth="1"/>
        <sprite style="green" size="120 120"/>
        <sprite style="green" at="200 0" fill="horizontal" amount="0.25"/>
        <sprite style="green" at="-200 0" fill="radial" amount="0.75"/>
        <widget alpha="0.5"><sprite style="green" at="0 200" alpha="0.4"/></widget>
      </panel>
    </root>)");
  const Image shot = _engine.Screenshot();
  // The clip is 20 wide, so green ends between 8 and 12. The horizontal fill covers a quarter of
  // 150 to 250, up to 175. The radial fill leaves out the upper left quarter. Nested alphas
  // multiply: 0.5 * 0.4 = 0.2 of 255 is 51, or 0x33.
  const std::tuple<int, int, unsigned> expected[] = {{8, 8, kGreen},     {12, 0, kRed},      {44, 44, kRed},
                                                     {48, 0, kBlue},     {55, 0, kGreen},    {170, 0, kGreen},
                                                     {180, 0, kBlack},   {-160, 40, kGreen}, {-240, -40, kGreen},
                                                     {-240, 40, kBlack}, {0, 200, 0x003300}};
  for (const auto& [x, y, color] : expected) EXPECT_EQ(At(shot, x, y), color) << x << " " << y;
}

TEST_F(DrawingTest, TextAndSpritesShareBatchesOnlyWhereNothingLiesBetween) {
  std::string xml = "<root><panel>";
  for (int row = 0; row < 10; ++row) {
    xml += fmt::format(R"(<sprite sprite="white" size="200 60" at="0 {}"><label text="H" color="#ff0000"/></sprite>)",
                       row * -64);
  }
  Node* root =
      Make(xml + R"(<sprite name="cover" sprite="white" color="#0000ff" size="60 60" active="false"/></panel></root>)");
  _engine.Step(kFrame, true);
  // Rows are 60 high and 64 apart, so they do not overlap. All the sprites can go into one call
  // and all the letters into a second.
  EXPECT_EQ(_engine.Stats().drawCalls, 2);
  EXPECT_NE(At(_engine.Screenshot(), 0, 0), 0xffffff);

  root->FindDeep("cover")->SetActive(true);
  // The cover uses the same picture as the rows but lies over a letter. Joining it to their batch
  // would draw it too early and let the red show through.
  EXPECT_EQ(At(_engine.Screenshot(), 0, 0), kBlue);
}

TEST_F(DrawingTest, WhatAnOpaqueRectangleHidesIsLeftOutAndNothingElse) {
  Make(R"(<root><panel>
      <style name="blue" sprite="white" color="#0000ff" size="201 201"/>
      <sprite sprite="white" color="#ff0000" alpha="0.6" size="640 900" rotation="3"/>
      <label text="H"/>
      <sprite style="blue" at="0.3 0.3"/>
      <sprite style="blue" at="-150 300" alpha="0.4"/>
      <sprite style="blue" at="150 300" blend="add"/>
      <sprite style="blue" at="-150 -300" rotation="45"/>
      <sprite style="blue" at="150 -300" fill="radial" amount="0.1"/>
    </panel></root>)");
  // A picture's opacity is known only once it has been drawn.
  const Image whole = _engine.Screenshot();
  _engine.Step(kFrame, true);
  // Only the upright, opaque blue square in the middle hides the label completely. The
  // translucent, additive, rotated and partly filled ones hide nothing for certain. Without the
  // label, what remains fits into one call.
  EXPECT_EQ(_engine.Stats().drawCalls, 1);
  EXPECT_TRUE(_engine.Screenshot().pixels == whole.pixels);
}

TEST(OpacityMapTest, APartIsOpaqueOnlyWithThePixelsAroundIt) {
  Image image(40, 20);
  std::ranges::fill(image.pixels, 255);
  image.At(20, 10)[3] = 254;
  const OpacityMap map(image);
  // The one pixel that is not quite opaque is in column 20. A part up to 0.4 ends at column 16,
  // well clear of it. One up to 0.49 ends inside column 19, whose neighbour is that pixel, and
  // smoothed sampling could mix it in.
  EXPECT_TRUE(map.IsOpaque({{0, 0}, {0.4f, 1}}));
  EXPECT_FALSE(map.IsOpaque({{0, 0}, {0.49f, 1}}));
  EXPECT_TRUE(map.IsOpaque({{0, 0.7f}, {1, 1}}));
  EXPECT_FALSE(OpacityMap().IsOpaque({{0, 0}, {0.4f, 1}}));
}

TEST_F(DrawingTest, ACameraRendersOnlyItsLayers) {
  // Both small sprites lie in the same place, 300 above the lens. The white one comes later and
  // would cover the red if the camera did not leave out its layer.
  Node* root = Make(R"(<root>
      <node name="lens" at="1000 0"><Camera layers="Share" offscreen="true"/></node>
      <sprite layer="Share" sprite="white" color="#ff0000" at="1000 300" size="50 50"/>
      <sprite sprite="white" at="1000 300" size="50 50"/>
    </root>)");
  const Image shot = root->Child<Camera>("lens")->Render(720, 720);
  EXPECT_EQ(At(shot, 0, 300), kRed);
}

TEST_F(DrawingTest, AnchorsFollowTheScreenAndAResizedTarget) {
  Node* bar = Make(R"(<root><panel name="p" at="0 -100">
      <widget name="bar" size="200 0" anchor-top="1 -10" anchor-bottom="1 -60">
        <widget name="icon" size="20 20" anchor-right="1 -5" anchor-target=".."/>
      </widget></panel></root>)")
                  ->Child("p/bar");
  // The bar reaches from 10 to 60 below the top of the screen, so its middle is 35 below it. With
  // the top at 640 that is 605, or 705 within a panel that sits at -100.
  EXPECT_EQ(bar->LocalPosition().y, 705);
  EXPECT_EQ(bar->Get<UIWidget>()->Height(), 50);
  bar->Get<UIWidget>()->SetSize(300, 50);
  Frames(1);
  // Half of the new width is 150. Less the margin of 5 and half the icon's 20, that leaves 135.
  EXPECT_EQ(bar->Child("icon")->LocalPosition().x, 135);
}

TEST_F(DrawingTest, TextWrapsShrinksAndTakesMarkup) {
  const char* kText = "patience builds a village";
  const TextLayout free = Set(kText, Vec2(0)), wrapped = Set(kText, {free.size.x * 0.7f, 0});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_EQ(wrapped.fontSize, 40);
  // Half the width and a single line allowed: the text cannot wrap, so its size halves from 40 to
  // 20.
  EXPECT_EQ(Set(kText, {free.size.x / 2, 0}, 1).fontSize, 20);
  EXPECT_EQ(Set("むらをたてよう", {170, 0}).lineCount, 2);
  // Small kana and the long vowel mark never begin a line.
  constexpr std::u32string_view kSmallKana = U"ェッィュー";
  for (const float width : {90.f, 130.f, 170.f}) {
    const TextLayout japanese = Set("チェックしてコンティニューしよう", {width, 0});
    EXPECT_GT(japanese.lineCount, 1) << width;
    for (size_t at = 1; at < japanese.letters.size(); ++at) {
      // A change in the pen's height marks a new line. The loop begins at 1 because the first
      // letter has none before it.
      const bool startsLine = japanese.letters[at].pen.y != japanese.letters[at - 1].pen.y;
      EXPECT_FALSE(startsLine && kSmallKana.find(japanese.letters[at].character) != kSmallKana.npos)
          << width << ": small kana begins line at letter " << at;
    }
  }

  const TextLayout marked = Set("a[FF0000]b[00FF00]c[-]d[-]e[x]", Vec2(0));
  // Five letters, and "[x]" is kept as three more because it is no markup. Colours nest: c is
  // green, the first [-] returns d to red, and the second leaves e without a colour of its own.
  ASSERT_EQ(marked.letters.size(), 8);
  EXPECT_EQ(marked.letters[2].color, Color::Hex(kGreen));
  EXPECT_EQ(marked.letters[3].color, Color::Hex(kRed));
  EXPECT_EQ(marked.letters[4].color, std::nullopt);

  for (const char32_t character : std::u32string(U"é마を漢汉Ж─"))
    EXPECT_TRUE(Font::Get(Font::Face::Regular).HasGlyph(character));
}

TEST_F(DrawingTest, LabelsSurviveARebuiltGlyphTexture) {
  const auto* label = Make(R"(<root><label text="Kestrel" font-size="60"/></root>)")->GetInChildren<UILabel>();
  const Image before = _engine.Screenshot();
  int rebuilds = 0;
  Font::OnTextureRebuilt(*label, [&](const Font&) { ++rebuilds; });
  // Asks for ever larger letters until the texture is full and has to be rebuilt, which moves the
  // label's own glyphs.
  for (int size = 300; rebuilds == 0; ++size) Font::Get(Font::Face::Bold).RequestCharacters("WM", size);
  EXPECT_EQ(Font::GlyphTexture().size, Vec2(2048));
  EXPECT_TRUE(_engine.Screenshot().pixels == before.pixels);
}

TEST_F(DrawingTest, AnExtendedEffectPlaysOutDuringAPauseAndThenHides) {
  Write("Particles/Puff.xml",
        R"(<particles duration="2"><emitter atlas="Atlas/UI" sprite="white" rate="10" life="1"/></particles>)");
  Time::SetScale(0);
  Node* node = Make(R"(<particles effect="Puff"><ParticleExtention play-automatically="true"/></particles>)");
  Frames(77);
  EXPECT_EQ(node->Get<ParticleSystem>()->ParticleCount(), 10);
  Frames(70);
  // Particles are emitted for 2 seconds and the last one lives 1 more. The node may hide only
  // after that, and the frame counts here fall just before and just after that end.
  EXPECT_TRUE(node->IsActive());
  Frames(6);
  EXPECT_FALSE(node->IsActive());
}

}  // namespace
}  // namespace km
