/*
 * Checks springs and curves as plain functions, then steps a headless engine to see tweens and
 * clips move a node. Positions are read after a fixed number of 0.02 second frames, so the
 * expected values follow from simple sums. Time scale 0 separates what pauses with the game from
 * what runs on.
 */
#include "engine/engine_fixture.h"
#include "engine/motion/animation_extention.h"
#include "engine/motion/tween.h"
#include "engine/time.h"

namespace km {
namespace {

class MotionTest : public EngineTest {
 protected:
  float X() const { return _node->LocalPosition().x; }
  Ref<Node> _node = Node::Create("moved");
};

TEST(Spring, MatchesTheMillisecondStepsThatDefineIt) {
  // The steps are the time in milliseconds, rounded (16.6 becomes 17) and capped at 1000. In the
  // last case the cap shows: the value stops near 0.84, where 3000 steps would bring it to about
  // 0.51.
  for (const auto& [strength, seconds, steps] : {std::tuple{4.f, 0.02f, 20}, {35.f, 0.0166f, 17}, {2.f, 3.f, 1000}}) {
    double value = 3;
    for (int i = 0; i < steps; ++i) value += (0.5 - value) * strength * 0.001;
    EXPECT_NEAR(SpringLerp(3.f, 0.5f, strength, seconds), value, 1e-3);
  }
}

TEST(Curves, HitTheirKeysAndDoNotOvershootThem) {
  const Curve smooth({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}}, Ease::Smooth);
  EXPECT_FLOAT_EQ(smooth(0.1f), 0.9f);
  // Beyond the last key the curve keeps that key's value.
  EXPECT_FLOAT_EQ(smooth(5), 0);
  // The steep rise to 0.9 followed by a nearly flat stretch is where a smooth curve would swing
  // above its key, so the values must not fall before 1.
  for (int i = 0; i < 100; ++i) EXPECT_LE(smooth(i / 100.f), smooth((i + 1) / 100.f));
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST_F(MotionTest, ASequenceStartsEachStepWhereTheLastEnded) {
  std::string calls;
  Tween::Sequence(*_node)
      .Append(Tween::LocalMove(*_node, {100, 0, 0}, 0.2f).Eased(Ease::Linear))
      .Join(Tween::Scale(*_node, Vec3(2), 0.1f))
      .AppendCallback([&] { calls += "m" + std::to_string(static_cast<int>(X())); })
      .AppendInterval(0.1f)
      .Append(Tween::LocalMove(*_node, {300, 0, 0}, 0.2f).Eased(Ease::Linear))
      .OnComplete([&] { calls += " end"; });
  // At 0.1 seconds the first move is half done and the joined scale complete. At 0.4 the second
  // move, which began at 0.3 from 100, is halfway to 300.
  Frames(5);
  EXPECT_NEAR(X(), 50, 0.01);
  EXPECT_FLOAT_EQ(_node->LocalScale().x, 2);
  Frames(15);
  EXPECT_NEAR(X(), 200, 0.01);
  Frames(10);
  EXPECT_EQ(X(), 300);
  EXPECT_EQ(calls, "m100 end");
}

TEST_F(MotionTest, TweensLoopPauseAndEndWithTheirNode) {
  const Tween yoyo = Tween::LocalMove(*_node, {100, 0, 0}, 0.2f).Eased(Ease::Linear).Loops(2, Tween::Loop::Yoyo);
  const Tween unscaled = Tween::Scale(*_node, Vec3(2), 0.1f).Unscaled();
  Time::SetScale(0);
  Frames(10);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(unscaled.IsPlaying());
  Time::SetScale(1);
  // Paused frames did not count, so 0.26 seconds have passed: 0.2 out and 0.06 of the way back,
  // which leaves 70.
  Frames(13);
  EXPECT_NEAR(X(), 70, 0.01);
  yoyo.Kill();
  Frames(2);
  EXPECT_NEAR(X(), 70, 0.01);

  // The node is destroyed before the tween is done, so its completion callback must not run.
  Tween::LocalMove(*_node, Vec3(0), 0.1f).OnComplete([] { FAIL(); });
  _node->Destroy();
  Frames(10);
}

TEST_F(MotionTest, AClipEndsOnItsLastPoseAndTheExtentionPlaysItThroughAPause) {
  Write("Animation/Slide.xml", R"(<clip><track path="a" property="x" keys="0:10 1:110"/></clip>)");
  Node* root = Make(R"(<node clips="Slide"><AnimationExtention/><node name="a"/></node>)");
  // X() now reads the animated child.
  _node = root->Child("a");
  root->Get<Animation>()->Play();
  EXPECT_EQ(X(), 10);
  Frames(52);
  EXPECT_EQ(X(), 110);
  EXPECT_FALSE(root->Get<Animation>()->IsPlaying());

  Time::SetScale(0);
  auto* extention = root->Get<AnimationExtention>();
  extention->Play();
  extention->SetSpeed(2);
  Frames(20);
  // 20 frames at double speed reach 0.8 of the clip: 10 + 0.8 * 100 = 90. Six more pass its end.
  EXPECT_NEAR(X(), 90, 0.01);
  Frames(6);
  EXPECT_FALSE(extention->_isPlaying);
}

}  // namespace
}  // namespace km
