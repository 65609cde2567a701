// Every name that data or code uses must resolve. The harness fails a frame after an asset problem was logged.

#include <gmock/gmock.h>

#include <set>

#include "assets/sources.h"
#include "core/data/data_manager.h"
#include "core/pool/object_pool.h"
#include "engine/motion/animation.h"
#include "engine/resources.h"
#include "harness/game.h"
#include "widgets/particle_effect.h"

namespace km {
namespace {

// Drops the first folder, since clips and effects are loaded by their name within it:
// "Animation/a/b" becomes "a/b". A path without a slash comes back whole, because `npos + 1` wraps
// to 0.
std::string NameOf(const std::string& path) { return path.substr(path.find('/') + 1); }

TEST(AssetNames, EverySceneTemplateClipAndEffectLoads) {
  Game game;
  Node* shelf = Node::Create("shelf", &game.Find("UI Root"));
  // Switched off before it is filled, so that the many templates are not active in the running
  // scene.
  shelf->SetActive(false);
  for (const char* folder : {"UIPopup", "Prefab"}) {
    // An empty list would let the loops below pass without having checked anything.
    ASSERT_THAT(Resources::List(folder), testing::Not(testing::IsEmpty()));
    for (const std::string& path : Resources::List(folder)) {
      // A part that takes parameters is whole only where it is included.
      if (ReadFile(Resources::Folder() / (path + ".xml")).value_or("").find('$') == std::string::npos)
        Node::Instantiate(*Resources::LoadTemplate(path), shelf);
    }
  }
  for (const std::string& path : Resources::List("Animation")) EXPECT_TRUE(AnimationClip::Load(NameOf(path))) << path;
  for (const std::string& path : Resources::List("Particles")) EXPECT_TRUE(ParticleEffect::Load(NameOf(path))) << path;
  // Problems logged while loading fail the test only through a frame, so this step has to come
  // last.
  game.Step();
}

TEST(AssetNames, EveryPoolHasItsTemplate) {
  Game game;
  for (int key = 0; key <= ToInt(POOL_NAME::MOUNTAINCLOUDUNDER); ++key) {
    const bool isSuit = key >= ToInt(POOL_NAME::SPADE) && key <= ToInt(POOL_NAME::HEART);
    // Compares both ways: the four suits must have no object, and every other key up to the last
    // must have one.
    EXPECT_EQ(ObjectPool::Instance()->GetObject(static_cast<POOL_NAME>(key)) == nullptr, isSuit) << key;
  }
  game.Step();
}

TEST(AssetNames, EveryAgeHasItsGroundBackdropCardBackSlotMarksAndNineBuildings) {
  const Game game({.start = GameOptions::Start::Title});
  for (int age = 0; age <= ToInt(AGE_KIND::RUSSIA); ++age) {
    const Atlas* atlas = Resources::LoadPicture(fmt::format("Ages/Age_{}", age));
    const std::vector<ExportAgeProperty> rows = DataManager::Instance()->GetAge(age);
    ASSERT_TRUE(atlas) << age;
    // Stops here on a wrong count, because `rows[0]` is read below.
    ASSERT_EQ(rows.size(), 9) << age;
    EXPECT_TRUE(atlas->Find(fmt::format("{}_bg", age))) << age;
    for (const char* card : {"Back", "A", "K", "Refresh"})
      EXPECT_TRUE(Resources::LoadPicture("Atlas/Cards")->Find(fmt::format("{}_{}", age, card))) << age << card;
    EXPECT_TRUE(Resources::LoadPicture(fmt::format("Ground/{}_ground", age))) << age;
    // The second ground is needed only if the first row of the age names a middle background.
    EXPECT_TRUE(rows[0].mid_bg.empty() || Resources::LoadPicture(fmt::format("Ground/{}_ground2", age))) << age;
    for (const ExportAgeProperty& row : rows)
      EXPECT_TRUE(atlas->Find(fmt::format("{}_{}", age, row.buildindex))) << row.index;
  }
}

TEST(AssetNames, TheSpritesAndClipsThatTheCodeNamesExist) {
  const Game game({.start = GameOptions::Start::Title});
  std::set<std::string> sprites{""};
  for (const char* folder : {"Atlas", "Ages"}) {
    for (const std::string& path : Resources::List(folder)) {
      // Names from all atlases go into one set, so this shows that a sprite exists somewhere, not
      // that it is in the atlas its widget uses.
      for (const auto& [name, sprite] : Resources::LoadPicture(path)->sprites) sprites.insert(name);
    }
  }
  const auto named = LiteralsPassedTo({"SetSprite("});
  // Guards against a search that finds no calls, with which the loop would pass unnoticed.
  EXPECT_THAT(named, testing::Not(testing::IsEmpty()));
  for (const auto& [name, file] : named) EXPECT_TRUE(sprites.contains(name)) << name << " in " << file;
  for (const auto& [name, file] : LiteralsPassedTo({"->Play("}))
    EXPECT_TRUE(AnimationClip::Load(name)) << name << " in " << file;
}

}  // namespace
}  // namespace km
