/*
 * Checks the services around the table game, from singletons and pooling to language, scene
 * loading and support mail, through a game at its title screen. Each Game starts afresh, while
 * RestartToTitle keeps the preferences, which tells lasting settings from those in memory.
 * Destruction and scene changes take effect as frames pass, so Step comes before the checks that
 * depend on them.
 */
#include "base/format.h"
#include "base/text.h"
#include "core/at_title.h"
#include "core/data/data_manager.h"
#include "core/data/message_manager.h"
#include "core/exception_handler.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/storage/secure_prefs.h"
#include "engine/scene/element.h"
#include "platform/device.h"

namespace km {
namespace {

using testing::HasSubstr;

struct Controller : SingletonBase<Controller> {
  void OnInit() override { ++setUps; }
  int setUps = 0;
};

struct Manager : EngineSingleton<Manager> {};

// A Ref turns false once its object is destroyed. Existing only looks, while Instance creates when
// needed. The Controller ends with its scene; the Manager outlives the load, and a second one
// added by hand is gone after one frame.
TEST(Singletons, AreMadeOnceAndLiveAsLongAsTheirKindSays) {
  Game game(AtTitle());
  EXPECT_EQ(Controller::Existing(), nullptr);
  const Ref<Controller> controller = Controller::Instance();
  const Ref<Manager> manager = Manager::Instance();
  const Ref<Manager> duplicate = Node::Create("Second")->Add<Manager>();
  game.Step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Controller::Instance()->setUps, 1);

  GameManager::Instance()->LoadLevel("Title");
  game.Step(2);
  EXPECT_FALSE(controller);
  EXPECT_EQ(Controller::Existing(), nullptr);
  EXPECT_EQ(Manager::Instance(), manager.Get());

  // Once the game is quitting, Instance has to return null instead of making a new manager.
  manager->GetNode().Destroy();
  GameManager::Instance()->GameQuit();
  game.Step();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(ObjectPool, HandsOutLivingObjectsInTheOrderOfTheirReturn) {
  Game game(AtTitle());
  ObjectPool* pool = ObjectPool::Instance();
  constexpr POOL_NAME kKind = POOL_NAME::SHADOW;
  const Ref<CObject> first = pool->GetObject(kKind), second = pool->GetObject(kKind), third = pool->GetObject(kKind);
  EXPECT_EQ(pool->Pools().at(kKind)._wholeCount, 3);
  EXPECT_FALSE(first->GetNode().IsActive());

  // The order is third, second, second, first. The destroyed third is skipped and the repeated
  // return of second counts once, so second and then first come out.
  for (CObject* object : {third.Get(), second.Get(), second.Get(), first.Get()}) pool->ReturnObject(kKind, object);
  third->GetNode().Destroy();
  EXPECT_EQ(pool->GetObject(kKind), second.Get());
  EXPECT_EQ(pool->GetObject(kKind), first.Get());
  EXPECT_EQ(pool->GetObject(POOL_NAME::SPADE), nullptr) << "a suit has no template";

  // Only first is back in the pool here, so PoolInit destroys it and leaves second alone.
  pool->ReturnObject(kKind, first);
  pool->PoolInit();
  game.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second) << "what is in use ends with its scene";
  EXPECT_FALSE(pool->Pools().contains(kKind));
}

TEST(Language, ComesFromTheDeviceAtFirstAndFromThePreferenceThereafter) {
  for (const auto& [device, language] : {std::pair{SystemLanguage::Japanese, LANGUAGE::JPN},
                                         std::pair{SystemLanguage::ChineseTraditional, LANGUAGE::TAI}}) {
    const Game game(AtTitle({.platform = [device](Platform& platform) { platform.device.language = device; }}));
    EXPECT_EQ(MessageManager::Language(), language);
    EXPECT_EQ(SecurePrefs::GetInt("language"), ToInt(device));
  }

  // A language the game lacks falls back to English, yet the preference keeps the device's own
  // number, 9.
  constexpr int kDutch = 9;
  Game game(AtTitle({.platform = [](Platform& platform) { platform.device.language = SystemLanguage{kDutch}; }}));
  EXPECT_EQ(MessageManager::Language(), LANGUAGE::ENG);
  EXPECT_EQ(SecurePrefs::GetInt("language"), kDutch);

  const Element label = Element::Parse(R"(<label name="Answer" text-id="yes" text-format="{0}!"/>)", "test");
  // The label is switched off so that the change of language is seen to reach hidden texts too.
  Node::Instantiate(label)->SetActive(false);
  EXPECT_EQ(game.Text("Answer"), "Yes!");
  MessageManager::Instance()->ChangeLanguage(LANGUAGE::GER);
  EXPECT_EQ(game.Text("Answer"), "Ja!");

  // The device still reports 9, so German after the restart comes from the preference, as does the
  // dot that groups thousands.
  RestartToTitle(game);
  EXPECT_EQ(GameText("no"), "Nein");
  EXPECT_EQ(Format("{0:N0}", 12345), "12.345");
}

TEST(Tables, AnswerForWhatTheyLack) {
  Game game(AtTitle());
  const DataManager* data = DataManager::Instance();
  EXPECT_TRUE(data->IsLoadedData);
  EXPECT_EQ(data->GetSystemDataValue("AgeCount"), -1);
  EXPECT_EQ(data->RequireLevelupGem(11), 0);
  EXPECT_EQ(data->GetEvent(25), nullptr);
  EXPECT_FALSE(data->GetAge(GameManager::Instance()->_systeAgeCount - 1).empty());
  EXPECT_TRUE(data->GetAge(GameManager::Instance()->_systeAgeCount).empty());

  EXPECT_EQ(GameText("no_such_text"), "");
  // A missing text yields an empty string but is also recorded as an error, which the harness
  // throws at the next Step.
  EXPECT_THROW(game.Step(), HarnessError);
}

TEST(ResourceHelper, TellsTheKindOfAnAssetByItself) {
  Game game(AtTitle());
  const auto kindOf = [](const char* path) { return ResourceHelper::LoadObject(path).index(); };
  EXPECT_EQ(kindOf("JsonData/none"), 0u);
  EXPECT_EQ(kindOf("UIPopup/ui_popup_common"), 1u);
  // Both of these are JSON files.
  EXPECT_EQ(kindOf("Ages/Age_0"), 2u);
  EXPECT_EQ(kindOf("JsonData/Exportage"), 3u);
}

TEST(LoadLevel, CanStopInTheLoadingSceneAndIgnoresASecondRequest) {
  Game game(AtTitle());
  // The true keeps the game in the loading scene; had the second request counted, the game would
  // have moved on to Title.
  GameManager::Instance()->LoadLevel("Stage", {}, true);
  GameManager::Instance()->LoadLevel("Title");
  game.Step(5);
  EXPECT_EQ(Scenes::ActiveName(), "loading");
  EXPECT_TRUE(game.IsShown("Spinner"));
}

TEST(Device, IsATabletWhenItsScreenIsLarge) {
  // The first screen measures about 2264 pixels, or 10 inches, across its diagonal, the last 1469
  // pixels or 4.9 inches. A density of 0 gives no size and counts as no tablet.
  const std::tuple<glm::ivec2, float, bool> cases[] = {
      {{1200, 1920}, 226, true}, {{1200, 1920}, 0, false}, {{720, 1280}, 300, false}};
  for (const auto& [window, dpi, isTablet] : cases) {
    Game game(AtTitle({.window = window}));
    Platform::Get().device.dpi = dpi;
    EXPECT_EQ(GameManager::Instance()->IsDeviceTablet(), isTablet) << dpi;
  }
}

TEST(SupportMail, CarriesTheVersionAndTheStoredRecord) {
  Game game(AtTitle());
  ExceptionHandler::Instance()->OutputData();
  ASSERT_EQ(game.OpenedLinks().size(), 1u);
  const std::string link = game.OpenedLinks()[0];
  EXPECT_THAT(link, HasSubstr("?subject=Kestrel%20moor&body=Version%20%3A%201.5.8%0A%0AModel"));
  EXPECT_THAT(UrlUnescape(link),
              testing::EndsWith("log : \n\ndata : " + SecurePrefs::GetString(GameManager::FILENAME)));
}

}  // namespace
}  // namespace km
