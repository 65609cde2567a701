/*
 * Plays the transfer of progress through the popup, from the taps to the record that is stored in
 * the end. The first test runs two games in turn against one backend process, so that what one
 * uploads the other downloads. The failure tests feed bad answers or damaged records to the
 * download and check both its code and what the popup does with it. The last test loads a backup
 * while points are still being poured into a village.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "api/network_manager.h"
#include "api/ui_popup_data_sync.h"
#include "base/base64.h"
#include "base/compression.h"
#include "base/files.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/crypt_util.h"
#include "harness/game.h"
#include "platform/test_server.h"
#include "stage/ingame_ui_controller.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {

/// The program kestrelmoor-backend, running for as long as this object lives.
class BackendProcess {
 public:
  BackendProcess() {
    // The backend is looked for beside the test program itself, whatever the working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrelmoor-backend");
    const char* arguments[] = {program.c_str(), "--port", "0", "--data-dir", _folder.Path().c_str(), nullptr};
    if (posix_spawn(&_id, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
      throw std::runtime_error(program + " cannot be started");
    }
    // The settings file is the sign that the backend is ready, and `GameSettings` reads the same
    // folder, so no game can start before it exists.
    while (!std::filesystem::exists(_folder.Path() / "for-games/settings.json")) {
      // With WNOHANG the result is 0 while the child runs. Anything else ends the wait, which
      // would otherwise go on forever after a failed start.
      if (waitpid(_id, nullptr, WNOHANG) != 0) throw std::runtime_error("the backend has ended");
      usleep(5000);
    }
  }

  ~BackendProcess() {
    // Not 0 from the outset, so a `waitpid` that fails is not taken for a clean exit.
    int status = -1;
    kill(_id, SIGTERM);
    waitpid(_id, &status, 0);
    // A status of 0 means a normal exit with code 0. A backend that SIGTERM simply kills fails
    // here, so it has to handle the signal and shut down by itself.
    EXPECT_EQ(status, 0);
  }

  Settings GameSettings() const { return Settings::Load(_folder.Path() / "for-games"); }

 private:
  // Members are destroyed after the destructor's body, so the folder outlives the process that
  // writes to it.
  TemporaryFolder _folder;
  pid_t _id = 0;
};

// Gives the record a linked account. Games that use it share the id "ada", and so the same record
// on the server.
void Link(CPlayerData& record) {
  record._syncPlatform = PLATFORM_KIND::GoogleGames;
  record._syncID = "ada";
}

void OpenPopup() {
  auto* popup = UIPopupBase::Push<UIPopupDataSync>("ui_popup_datasync");
  popup->PopThen();
  popup->Open();
}

TEST(CloudSaveTest, MovesProgressToAnotherDeviceAndKeepsThePurchasesOfBoth) {
  // Declared before the games, so that it ends after both.
  const BackendProcess backend;
  const auto useBackend = [&](Settings& settings) { settings = backend.GameSettings(); };
  {
    const auto farAhead = [](CPlayerData& record) {
      Link(record);
      record._ageKind = AGE_KIND::JAPAN_AGE;
      record._ageLevel = 4;
      record._ageLevelAddedPoint = 1234;
      record._isCardSwitchItem = true;
    };
    // The inner block ends the first game before the second begins, as the two devices share one
    // process and its singletons.
    Game first({.record = farAhead, .settings = useBackend});
    OpenPopup();
    first.WaitUntil("the download", [&] { return first.CanTap("ServerSave"); });
    // Nothing has been uploaded yet, so the server side shows no data and there is nothing to load
    // onto the device.
    EXPECT_EQ(first.Text("Server/Age"), GameText("no_data"));
    EXPECT_FALSE(first.CanTap("DeviceSave"));
    first.Tap("ServerSave");
    first.AnswerNotice();
    EXPECT_EQ(first.AnswerNotice(), GameText("sync_complete"));
    EXPECT_EQ(first.Text("Server/Age"), GameText("japan_theme") + " (9)");
  }

  const auto withoutAds = [](CPlayerData& record) {
    Link(record);
    record._isNoBanner = true;
  };
  Game second({.record = withoutAds, .settings = useBackend});
  // The reference becomes null once the node is gone, which later shows that the stage was really
  // reloaded.
  const Ref<Node> oldVillage = &second.Find("VillagePanel");
  OpenPopup();
  second.Tap("DeviceSave");
  // Levels are stored from 0 and shown from 1: the uploaded 4 reads as 5 of 9.
  EXPECT_EQ(second.Text("Server/Level"), "[FAFE02]5[-][898C29]/9[-]");
  EXPECT_EQ(second.Text("Server/Point"), "1,234");
  // Declining the question must leave the record on the device as it was.
  second.AnswerNotice(false);
  EXPECT_EQ(second.StoredRecord()._ageKind, AGE_KIND::STONE_AGE);

  second.Tap("DeviceSave");
  second.AnswerNotice();
  EXPECT_EQ(second.AnswerNotice(), GameText("sync_complete"));
  second.WaitUntil("the stage to reload", [&] { return !oldVillage; });
  second.WaitForLobby();
  const CPlayerData stored = second.StoredRecord();
  EXPECT_EQ(stored._ageKind, AGE_KIND::JAPAN_AGE);
  EXPECT_EQ(stored._ageLevelAddedPoint, 1234);
  // The card switch was bought on the first device and the banner removal on the second. Loading
  // must keep both, not just replace one record with the other.
  EXPECT_TRUE(stored._isCardSwitchItem && stored._isNoBanner);
}

class CloudSaveFailureTest : public testing::Test {
 protected:
  int DownloadCode() {
    // Empty until the callback has run, so that any code, 0 included, counts as an answer.
    std::optional<int> code;
    NetworkManager::Instance()->UserInfoDownload("ada", [&](const ApiResult& result, auto&) { code = result.code; });
    game.WaitUntil("the download", [&] { return code.has_value(); });
    return *code;
  }

  void ExpectThePopupToReportAFailure() {
    // The whole record is compared at the end, since a failed download may not change any part of
    // it.
    const CPlayerData before = game.StoredRecord();
    OpenPopup();
    EXPECT_TRUE(GameManager::Instance()->_isOnLoading);
    game.WaitUntil("the overlay to go", [] { return !GameManager::Instance()->_isOnLoading; });
    // A failure must not look like an account without a record, or the player might overwrite
    // progress that is still there.
    EXPECT_NE(game.Text("Server/Age"), GameText("no_data"));
    EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
    game.WaitForNoPopup();
    EXPECT_TRUE(game.StoredRecord() == before);
  }

  Game game{{.record = Link}};
};

TEST_F(CloudSaveFailureTest, EveryBadAnswerEndsInItsCode) {
  TestServer server;
  const auto answer = [&](const char* path, int status, const std::string& body) {
    // Captures by copy, because the arguments of `answer` are gone when a request arrives.
    server.http.Post(path, [=](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/octet-stream");
    });
  };
  answer("/error", 500, "<html>Internal Server Error</html>");
  answer("/garbage", 200, Base64Encode("garbage"));
  // Zeros shrink to a small body, so a limit on the received size alone would let this through. It
  // has to fail while being unpacked.
  answer("/bomb", 200, Base64Encode(ZlibCompress(std::string(4 * kMaxApiMessageSize, 0))));
  // One byte above the limit as sent, without any compression.
  answer("/flood", 200, std::string(kMaxApiMessageSize + 1, 'A'));
  server.http.Post("/silence", [&](const httplib::Request&, httplib::Response&) { server.Hang(); });
  server.Start();

  // Code 1 stands for no answer at all, from a refused connection or a silent server. An answer
  // that came but cannot be used gives -1.
  const std::pair<std::string, int> kCases[] = {{"http://127.0.0.1:1/", 1}, {server.Url("/silence"), 1},
                                                {server.Url("/error"), -1}, {server.Url("/garbage"), -1},
                                                {server.Url("/bomb"), -1},  {server.Url("/flood"), -1}};
  for (const auto& [url, code] : kCases) {
    SCOPED_TRACE(url);
    NetworkManager::Instance()->apiMessageHandler.ApiServerUrl = url;
    // Set anew for each case, so the short limit of the silent server does not cut off the others.
    game.faults().httpTimeLimit = url.ends_with("silence") ? 0.2 : 0;
    EXPECT_EQ(DownloadCode(), code);
    ExpectThePopupToReportAFailure();
  }
}

TEST_F(CloudSaveFailureTest, ADamagedRecordIsAFailureAndNotAnEmptyAccount) {
  CPlayerData beyondTheLastAge = game.StoredRecord();
  beyondTheLastAge._ageKind = AGE_KIND{99};
  const std::string& key = GameManager::CryptDataKey();
  // Each blob fails one stage later: the first cannot be deciphered with the game's key, the
  // second deciphers to JSON that breaks off, and the third is whole JSON with an age that does
  // not exist.
  for (const std::string& blob : {*CryptUtil::AesEncryptBase64(game.StoredRecord().ToJson(), "some-foreign-key"),
                                  *CryptUtil::AesEncryptBase64("{\"_ageKind\":", key),
                                  *CryptUtil::AesEncryptBase64(beyondTheLastAge.ToJson(), key)}) {
    // Goes past the popup, which could only upload a sound record.
    NetworkManager::Instance()->ApiUserDataUpload({.uid = "ada", .key = "userinfo", .base64 = blob}, {});
    game.Step(3);
    EXPECT_EQ(DownloadCode(), -1);
    ExpectThePopupToReportAFailure();
  }
}

TEST_F(CloudSaveFailureTest, AFailedUploadClosesThePopup) {
  OpenPopup();
  game.Tap("ServerSave");
  // The connection is cut after the tap but before the notice is confirmed, so the popup opens
  // normally and the upload itself fails.
  game.SetOnline(false);
  game.AnswerNotice();
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  game.WaitForNoPopup();
  EXPECT_FALSE(GameManager::Instance()->_isOnLoading);
}

TEST(CloudLoadTest, ALoadDuringATransferEndsItAndPoursWhatIsStillOwedIntoTheLoadedVillage) {
  Game game({.record = [](CPlayerData& record) {
    Link(record);
    record._isNoBanner = true;
    record._ageLevel = 0;
    record._ageLevelAddedPoint = 1900;
  }});
  CPlayerData backup = game.StoredRecord();
  // Differs from the device in both level and points, so the end shows which village the points
  // went into.
  backup._ageLevel = -1;
  backup._ageLevelAddedPoint = 0;
  bool isUploaded = false;
  NetworkManager::Instance()->UseInfoUpload("ada", backup, [&](const ApiResult&, auto&) { isUploaded = true; });
  // The callback writes to a local variable, and the popup must find the backup on the server
  // later.
  game.WaitUntil("the upload", [&] { return isUploaded; });

  // The free points finish the first building, and the rest goes on after its presentation.
  game.Tap("AdsPoint/Sprite");
  game.AnswerNotice();
  game.WaitUntil("the points page", [&] { return game.CanTap("FirstObj/NewGameBtn"); });
  game.Wait(0.6f);
  game.Tap("FirstObj/NewGameBtn");
  // The building can be complete while clicks are still locked, so both are awaited before the
  // tap.
  game.WaitUntil("the finished building", [] {
    const CBuilding* marker = UIVillage::Instance()->CurrentMarker();
    return marker && marker->_isComplete && GameManager::Instance()->CAN_CLICK;
  });
  game.Tap("BUILDING/Touch");

  OpenPopup();
  game.WaitUntil("the download", [&] { return game.CanTap("DeviceSave"); });
  game.Tap("DeviceSave");
  game.AnswerNotice();
  game.WaitForPopup("ui_popup_common");
  // Long enough for the presentation and the next pass, were they still running.
  game.Wait(8);
  EXPECT_EQ(game.AnswerNotice(), GameText("sync_complete"));

  // The 1,900 points that the first building left over are still owed, and go once into the loaded village.
  game.WaitUntil("the owed points", [&] { return game.CanTap("FirstObj/NewGameBtn"); });
  game.Wait(0.6f);
  game.Tap("FirstObj/NewGameBtn");
  game.WaitForLobby();
  // The record is read only after the pouring has ended, or it could show a state in between.
  game.WaitUntil("the end of the transfer", [] { return !IngameUIController::Instance()->_isLevelUpPointProc; });
  const CPlayerData stored = game.StoredRecord();
  // The backup alone would give level -1 and no points. Level 0 with 1,900 shows that the owed
  // points reached the loaded village.
  EXPECT_EQ(stored._ageLevel, 0);
  EXPECT_EQ(stored._ageLevelAddedPoint, 1900);
  // A transfer that is broken off must also give back the input it had locked.
  EXPECT_TRUE(GameManager::Instance()->CAN_CLICK && GameManager::Instance()->CAN_ESC);
}

}  // namespace
}  // namespace km
