/*
 * Checks the node tree on a headless engine: component hooks, scene loading, placement, templates,
 * overlap queries and cameras. Most tests write small XML files or build a node from a string,
 * step some frames and read the tree back. Order of hooks is seen through a component that writes
 * to one shared string. Logged errors have to be taken by the test that causes them, as the
 * fixture fails on leftovers.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/camera.h"

namespace km {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = EngineTest;

// Shared by all Tracers and kept between tests, so a test empties it before it counts on the
// contents.
std::string trace;

class Tracer : public Component {
  void Note(const char* hook) { trace += GetNode().name + "." + hook + " "; }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
  void OnApplicationQuit() override { Note("quit"); }
};
// Registers the component under the name by which the XML in these tests asks for it.
const auto kType = ComponentType<Tracer>("Tracer");

std::string TakeTrace() { return std::exchange(trace, {}); }

// Compares by distance, since turning and scaling leave small rounding errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(SceneTest, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
  TakeTrace();
  const Ref<Node> a = Make(R"(<node name="a"><Tracer/><node name="b" active="false"><Tracer/></node></node>)");
  const Ref<Tracer> b = a->Child<Tracer>("b");
  // An inactive node is awakened with the rest, but is not enabled until it is shown.
  EXPECT_EQ(TakeTrace(), "a.awake b.awake a.enable ");
  Frames(1);
  EXPECT_EQ(TakeTrace(), "a.start a.update ");

  b->Show();
  // Destroy only marks the node and its children. They still start and update in the coming frame;
  // then both are disabled before either is destroyed.
  a->Destroy();
  EXPECT_TRUE(b->GetNode().IsBeingDestroyed());
  Frames(1);
  EXPECT_EQ(TakeTrace(), "b.enable b.start a.update b.update a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(a);
  // Using a reference to a destroyed component throws, where testing it merely gives false.
  EXPECT_THROW(b->Hide(), std::logic_error);
}

TEST_F(SceneTest, QuittingDeliversAFocusLossFirst) {
  Make(R"(<node name="a"><Tracer/></node>)");
  Frames(1);
  TakeTrace();
  _engine.Post({InputEvent::Kind::Quit});
  // One update shows in two frames: after the quit the second frame runs no more hooks.
  Frames(2);
  EXPECT_EQ(TakeTrace(), "a.update a.blur a.quit ");
  EXPECT_TRUE(_engine.HasQuit());
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptNodes) {
  Write("Scenes/One.xml", R"(<scene><node name="kept"><node name="inner"/></node><node name="gone"/></scene>)");
  Write("Scenes/Two.xml",
        R"(<scene><node name="new" active="false"><node name="a"><node name="b"/></node></node></scene>)");
  Scenes::Load("One");
  Frames(1);
  // Keeping an inner node keeps the whole tree above it, so "kept/inner" is still found after the
  // load.
  Scenes::Keep(*Scenes::Find("inner"));
  Scenes::Load("Two");
  // The load waits for the next frame; until then the old scene stays the active one.
  EXPECT_TRUE(Scenes::IsLoading());
  EXPECT_EQ(Scenes::ActiveName(), "One");
  Frames(1);
  EXPECT_EQ(Scenes::ActiveName(), "Two");
  EXPECT_TRUE(Scenes::Find("kept/inner"));
  EXPECT_FALSE(Scenes::Find("gone"));
  // A search finds a path that starts deep in the tree, even below an inactive node.
  EXPECT_EQ(Scenes::Find("a/b")->Path(), "new/a/b");
}

TEST_F(SceneTest, ReparentingBelowATurnedAndScaledNodeKeepsThePlaceOnScreen) {
  Node* table =
      Make(R"(<node><node name="down" at="100 0" scale="2" turn="180"/><node name="card" at="160 -40"/></node>)");
  Node* card = table->Child("card");
  card->SetParent(table->Child("down"));
  // The card is (60, -40) away from its new parent. The turn mirrors x only, and the scale halves
  // both: (-30, -20).
  ExpectNear(card->LocalPosition(), {-30, -20, 0});
  // One local unit is still one to the right in the world, so the card's own turn and scale have
  // made up for the parent's.
  ExpectNear(card->LocalToWorld({1, 0, 0}), {161, -40, 0});

  table->SetLocalPosition({0, 10, 0});
  ExpectNear(card->Position(), {160, -30, 0});
  // A node can't go below its own descendant, which would close the tree into a ring.
  EXPECT_THROW(table->SetParent(card), std::logic_error);
}

TEST_F(SceneTest, StylesIncludesAndParametersCombine) {
  Write("Styles/common.xml",
        R"(<styles><style name="far" at="9 9" tag="far"><node name="inner" tag="$kind"/></style></styles>)");
  // The style "near" builds on the shared "far": its own place replaces 9 9, while the tag is
  // inherited. The value given for "kind" is a default that an include may replace.
  Write("Prefab/Row.xml",
        R"(<node name="row" style="near" with-kind="plain"><style name="near" style="far" at="1 1"/></node>)");
  Node* list = Make(R"(<node>
      <include template="Prefab/Row"/>
      <include template="Prefab/Row" name="second" at="2 2" with-kind="gold"><node name="inner" at="3 3"/></include>
    </node>)");
  ExpectNear(list->Child("row")->LocalPosition(), {1, 1, 0});
  EXPECT_EQ(list->Child("row")->tag, "far");
  EXPECT_EQ(list->Child("row/inner")->tag, "plain");
  // A child with the name of an existing one is merged into it, so "inner" takes its new place
  // without a second node. With the row at 2 2 it ends up at 5 5.
  EXPECT_EQ(list->Child("second")->ChildCount(), 1);
  EXPECT_EQ(list->Child("second/inner")->tag, "gold");
  ExpectNear(list->Child("second/inner")->Position(), {5, 5, 0});
}

TEST_F(SceneTest, ANameThatDoesNotResolveIsLoggedWithItsFileLineAndNode) {
  for (const char* body : {R"(><Nonsense name="x"/></node>)", R"(click="Nonsense"/>)", R"(style="Nonsense"/>)",
                           R"(clips="Nonsense"/>)", R"(Nonsense="1"/>)", R"(at="Nonsense"/>)"}) {
    Make(std::string("<node>\n<node name=\"x\" ") + body + "</node>");
    // Taking the errors also clears them, which keeps one case from passing on the message of
    // another.
    EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(".xml:2: x: "), HasSubstr("Nonsense")))) << body;
  }
}

TEST_F(SceneTest, UnusableFilesThrowAClearError) {
  Write("Scenes/Torn.xml", "<scene>\n<node>\n</scene>");
  Write("Scenes/Endless.xml", R"(<scene><include template="Scenes/Endless"/></scene>)");
  // Wraps the load in a callable, as ThrowsMessage has to make the call itself. The error must
  // come from Load and not from a later frame.
  const auto loading = [](const char* name) { return [name] { Scenes::Load(name); }; };
  EXPECT_THAT(loading("Torn"), testing::ThrowsMessage<AssetError>(HasSubstr("Scenes/Torn.xml:3")));
  EXPECT_THAT(loading("Endless"), testing::ThrowsMessage<AssetError>(HasSubstr("contains itself")));
  EXPECT_THAT(loading("Absent"), testing::ThrowsMessage<AssetError>(HasSubstr("Absent")));
}

TEST_F(SceneTest, TheOverlapQueryGivesLiveCollidersInTreeOrder) {
  Make(R"(<node>
      <node name="first" at="9 0" collider="10 10"><node name="second" at="-18 0" collider="10 10"/></node>
      <node name="apart" at="11 0" collider="10 10"/>
      <node name="hidden" collider="10 10" active="false"/>
      <node name="scaled" at="0 14" scale="2" collider="10 10"/>
    </node>)");
  std::vector<std::string> names;
  // The query spans -5 to 5. "first" begins at 4 and "second", placed relative to it at -9, ends
  // at -4, while "apart" begins at 6. "scaled" is 20 high and so reaches down to 4.
  for (const BoxCollider* hit : BoxCollider::Overlapping(Rect::Around(Vec2(0), Vec2(10))))
    names.push_back(hit->GetNode().name);
  EXPECT_THAT(names, ElementsAre("first", "second", "scaled"));
}

TEST_F(SceneTest, CamerasConvertBetweenScreenViewportAndWorld) {
  const auto* interface = Make(R"(<node><Camera layers="UI"/></node>)")->Get<Camera>();
  const auto* wide = Make(R"(<node at="10 0"><Camera layers="Sky" width="720"/></node>)")->Get<Camera>();
  // The numbers fit a screen of 720 by 1280: 128 right of the centre is 128 / 640 = 0.2, and the
  // top edge is 1.
  ExpectNear(interface->ScreenToWorld({360 + 128, 1280, 0}), {0.2f, 1, 0});
  // The second camera spans 720 units, one per pixel, so the same spot lies 128 from its own
  // centre at 10: 138.
  ExpectNear(wide->ViewportToWorld(interface->WorldToViewport({0.2f, 1, 0})), {138, 640, 0});
  EXPECT_EQ(Camera::ForLayer(Node::LayerNamed("Sky")), wide);
}

}  // namespace
}  // namespace km
