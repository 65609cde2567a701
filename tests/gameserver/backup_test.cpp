/*
 * Runs the game's backup against a real FTP server, a Python child process started for each test,
 * and judges it by the callbacks, the files in the server's folder and the server's log. The
 * fixture reads the port from the server's output and hands the address to each Game through its
 * settings. Transfers finish through a callback while frames run, so a test has to keep stepping
 * the game until the result arrives. The last tests let the server cut uploads short and check
 * that the earlier backup survives.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "base/crypto.h"
#include "base/files.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "gameserver/backup/ftp_manager.h"
#include "harness/game.h"

namespace km {
namespace {

using testing::HasSubstr;

constexpr const char* kPassword = "for-this-test";

// Matches the command as it arrives, so a store counts from its start, whether or not it
// completes.
bool IsStore(std::string_view logLine) { return logLine.find("<- STOR ") != logLine.npos; }

class BackupTest : public testing::Test {
 protected:
  /// `cut` is how the server cuts uploads short, "drop" or "stall"; none when it takes them whole.
  explicit BackupTest(const char* cut = nullptr) {
    // The server's standard output becomes this pipe, on which it prints its port as the first
    // line.
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // A null `cut` ends the argument list early, and the server then gets only its folder.
    const char* arguments[] = {"/usr/bin/python3", "tests/gameserver/ftp_server.py", _folder.Path().c_str(), cut,
                               nullptr};
    EXPECT_EQ(posix_spawn(&_server, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With the write end still open here, the read below would never see the end of the output if
    // the server died before printing a port.
    close(output[1]);
    std::string port;
    // Blocks until the line is complete, so no test starts before the server has named its port.
    for (char digit; read(output[0], &digit, 1) == 1 && digit != '\n';) port += digit;
    close(output[0]);
    _address = "127.0.0.1:" + port;
  }

  // The server is stopped and reaped before the members go, so its folder outlives it. The guard
  // matters because kill with 0 would signal the test's own process group.
  ~BackupTest() override {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
  }

  std::filesystem::path File(const std::string& name) const { return _folder.Path() / "files" / name; }
  std::string ServerLog() const { return ReadFile(_folder.Path() / "server.log").value_or(""); }

  GameOptions Options(std::string password = kPassword) const {
    // The lambda holds the fixture's pointer and reads the address when the game starts, so the
    // fixture must outlive the options.
    return {.start = GameOptions::Start::Title, .settings = [this, password](Settings& settings) {
              settings.backup.host = _address;
              settings.backup.password = password;
              // Each game has a folder of its own, and so would draw a key of its own.
              settings.userDataKey = "a-16-byte-secret";
            }};
  }

  // The two flags are independent. A user without a backup gives success with an error, a damaged
  // backup gives neither, and a refused id or login gives an error without success.
  struct Outcome {
    bool success, error;
    std::optional<CPlayerData> record;
    bool operator==(const Outcome&) const = default;
  };

  /// Uploads the record, or without one downloads, while frames keep running.
  static Outcome Transfer(Game& game, const std::string& userId, std::optional<CPlayerData> record = {}) {
    std::optional<Outcome> outcome;
    // Writes to a local of this function by reference, so the loop below may end only once it has
    // run.
    const auto done = [&](const FtpUserResult& box) {
      outcome = {box.is_success, box.ftpClient.IsError, box.userInfo};
    };
    FtpManager& backup = *FtpManager::Instance();
    record ? backup.FtpUseInfoUpload(userId, *record, done) : backup.FtpUserInfoDownload(userId, done);
    int frames = 0;
    for (; !outcome; ++frames) {
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A result within the first frame would mean that the transfer had held up the game.
    EXPECT_GE(frames, 2);
    return *outcome;
  }

  TemporaryFolder _folder;
  pid_t _server = 0;
  std::string _address;
};

TEST_F(BackupTest, ARecordGoesUpEncipheredAndComesBack) {
  Game game(Options());
  CPlayerData record = game.StoredRecord();
  record._bestScore = 4711;
  // Nothing has been uploaded yet.
  EXPECT_EQ(Transfer(game, "g:12"), (Outcome{true, true}));
  EXPECT_TRUE(Transfer(game, "g:12", record).success);
  // The colon of the id becomes an underscore in the file name.
  EXPECT_EQ(crypto::AesCbcDecrypt(ReadFile(File("g_12_userinfo.dat")).value(), GameManager::CryptDataKey()),
            record.ToJson());
  EXPECT_EQ(Transfer(game, "g:12"), (Outcome{true, false, record}));
  record._bestScore = 4712;
  EXPECT_TRUE(Transfer(game, "g:12", record).success);
  EXPECT_EQ(Transfer(game, "g:12"), (Outcome{true, false, record}));

  // An age level out of range goes up without complaint; it is the download that refuses the
  // record.
  record._ageLevel = 99;
  EXPECT_TRUE(Transfer(game, "range", record).success);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(File(""))) names.push_back(entry.path().filename());
  // Exactly these two files: the uploads leave no temporary ones behind.
  EXPECT_THAT(names, testing::UnorderedElementsAre("g_12_userinfo.dat", "range_userinfo.dat"));
  WriteFile(File("key_userinfo.dat"), crypto::AesCbcEncrypt(record.ToJson(), "another-16-bytes"));
  for (const char* damaged : {"range", "key"}) EXPECT_EQ(Transfer(game, damaged), (Outcome{false, false})) << damaged;
}

TEST_F(BackupTest, AWrongPasswordFailsAndAnUnsafeIdNeverReachesTheServer) {
  Game game(Options("wrong"));
  for (const char* id : {"../up", "a/b", "a\r\nDELE b"}) EXPECT_EQ(Transfer(game, id), (Outcome{false, true})) << id;
  // Has to come before the next transfer, which does log in. The ids above failed without any
  // connection reaching the login.
  EXPECT_THAT(ServerLog(), testing::Not(HasSubstr("USER")));
  EXPECT_EQ(Transfer(game, "ada"), (Outcome{false, true}));
  EXPECT_THAT(ServerLog(), HasSubstr("USER pellory"));
}

TEST_F(BackupTest, TheClientHasAllItsOperations) {
  FtpClient client({_address, "pellory", kPassword});
  const std::filesystem::path local = _folder.Path() / "local";
  // The length is given because the text holds a zero byte, at which a plain literal would end
  // after 3 characters. The CR LF would also show a transfer that converts line ends.
  const std::string bytes("a\r\n\0b", 5);
  WriteFile(local, bytes);
  EXPECT_TRUE(client.CreateDirectory("my box"));
  EXPECT_TRUE(client.Upload("my box/50%.bin", local));
  EXPECT_TRUE(client.UploadBytes("my box/other", ""));
  EXPECT_TRUE(client.Rename("my box/50%.bin", "kept"));
  // The new name is taken relative to the old file's directory, and the space and percent sign
  // arrive unescaped.
  EXPECT_THAT(ServerLog(), testing::AllOf(HasSubstr("RNFR my box/50%.bin"), HasSubstr("RNTO my box/kept")));
  EXPECT_THAT(*client.DirectoryListSimple("my box"), testing::UnorderedElementsAre("kept", "other"));
  EXPECT_TRUE(client.Delete("my box/other"));
  EXPECT_THAT(*client.DirectoryListDetailed("my box"), testing::ElementsAre(testing::MatchesRegex("-rw.* 5 .* kept")));
  EXPECT_EQ(client.GetFileSize("my box/kept"), 5);
  EXPECT_TRUE(client.Download("my box/kept", local.string() + "2"));
  EXPECT_EQ(ReadFile(local.string() + "2"), bytes);

  // 946,684,800 seconds after the start of 1970 is 1 January 2000, UTC.
  const timespec times[] = {{946'684'800, 0}, {946'684'800, 0}};
  utimensat(0, File("my box/kept").c_str(), times, 0);
  EXPECT_EQ(client.GetFileModifiedDateTime("my box/kept"), DateTime(2000, 1, 1).Ticks());

  EXPECT_FALSE(client.DownloadBytes("absent"));
  EXPECT_EQ(client.ResponseCode, 550);
  EXPECT_EQ(client.GetFileSize("absent"), -1);
  EXPECT_EQ(client.GetFileModifiedDateTime("absent"), -1);
  // False only if all three calls fail.
  EXPECT_FALSE(client.Delete("absent") || client.Upload("x", "/absent") || client.Rename("my box/kept", "../out"));
  // One byte more than 16 MiB, put straight into the server's folder; the client gives up on it
  // with an error.
  WriteFile(File("huge"), std::string((16 << 20) + 1, 'x'));
  EXPECT_FALSE(client.DownloadBytes("huge"));
  EXPECT_TRUE(client.IsError);
}

TEST_F(BackupTest, TlsIsUsedWhenTheAddressAsksAndOnlyWithATrustedCertificate) {
  FtpAccount account{"ftpes://" + _address, "pellory", kPassword};
  EXPECT_FALSE(FtpClient(account).UploadBytes("secret", "x"));
  // The connection fails before the password is sent. This must be checked before the next upload,
  // which does send it.
  EXPECT_THAT(ServerLog(), testing::Not(HasSubstr("PASS")));
  account.certificateFile = _folder.Path() / "server.pem";
  EXPECT_TRUE(FtpClient(account).UploadBytes("secret", "x"));
  EXPECT_EQ(FtpClient(account).DownloadBytes("secret"), "x");
  // The data connection is encrypted as well, not just the commands.
  EXPECT_THAT(ServerLog(), HasSubstr("PROT P"));
}

/// The server cuts every upload short after its first bytes: by losing the connection ("drop"), or by waiting for
/// bytes that never come ("stall"), until the game ends halfway.
class CutUploadTest : public BackupTest, public testing::WithParamInterface<const char*> {
 protected:
  CutUploadTest() : BackupTest(GetParam()) {}
};

TEST_P(CutUploadTest, LeavesTheEarlierBackupWhole) {
  const bool stalls = GetParam() == std::string_view("stall");
  // A stalled upload ends with the game: closed, or killed.
  for (const std::string_view end : stalls ? std::vector{"closed", "killed"} : std::vector{"dropped"}) {
    SCOPED_TRACE(end);
    CPlayerData earlier;
    {
      Game game(Options());
      earlier = game.StoredRecord();
      earlier._bestScore = 1;
      CPlayerData later = earlier;
      later._bestScore = 2;
      // Written straight to the server's folder, since this server would cut an upload of it too.
      WriteFile(File("ada_userinfo.dat"), crypto::AesCbcEncrypt(earlier.ToJson(), GameManager::CryptDataKey()));

      const auto stores = [&] { return std::ranges::count_if(Split(ServerLog(), '\n'), IsStore); };
      // The log runs on through both rounds of a stall, so the second already finds the first
      // one's store in it.
      const auto storesBefore = stores();
      std::optional<bool> success;
      FtpManager::Instance()->FtpUseInfoUpload("ada", later,
                                               [&](const FtpUserResult& box) { success = box.is_success; });
      // Until the server has taken the command, or the upload has failed.
      while (stalls ? stores() == storesBefore : !success) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      // A stalled upload has reported nothing yet and a dropped one has reported false; the
      // comparison accepts both.
      EXPECT_NE(success, true);
      if (end == "closed") game.Quit();
      if (end == "killed") game.Kill();
    }
    Game game(Options());
    // The best score must be 1, from the earlier record, and not the 2 of the upload that was cut.
    EXPECT_EQ(Transfer(game, "ada"), (Outcome{true, false, earlier}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutUploadTest, testing::Values("drop", "stall"));

}  // namespace
}  // namespace km
