/*
 * Runs the platform's HTTP client, bundle cache and database reads against a local server whose
 * handlers echo, redirect, stall or break off. A test sends a request, lets frames pass so that
 * the result is handed over in `Poll`, and then looks at the transfer, the callback or the
 * server's download count. Relaunching over the same folder tells what was cached on disk from
 * what was only in memory. The HTTPS test also swaps the trusted authorities through a wrapper
 * around curl's handle creation.
 */
#include <curl/curl.h>

#include "base/compression.h"
#include "platform/platform_fixture.h"
#include "platform/test_server.h"

namespace km {
namespace {

/// When set, this file stands in for the system's authorities. The linker sends `curl_easy_init` through the wrapper.
const char* trustedCertificate = nullptr;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" CURL* __real_curl_easy_init();
// Reaches handles that the platform creates out of the test's sight. The pointer is read when a
// handle is made, so changing it does not touch the handles that exist by then.
extern "C" CURL* __wrap_curl_easy_init() {
  CURL* curl = __real_curl_easy_init();
  if (trustedCertificate) curl_easy_setopt(curl, CURLOPT_CAINFO, trustedCertificate);
  return curl;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

using httplib::Request;
using httplib::Response;
using namespace std::string_literals;

// Appends the CRC-32 of the content as four bytes, the lowest first: a check of 0x11223344 is
// added as 44 33 22 11.
std::string WithCheck(std::string content) {
  const uint32_t check = Crc32(content);
  for (int shift = 0; shift < 32; shift += 8) content.push_back(static_cast<char>(check >> shift));
  return content;
}

// The `s` suffix is needed, as a plain C string would end at the first zero byte. With the check
// this makes 26 bytes that hold the asset "song" with the content "abc".
const std::string kBundle = WithCheck("KMABK\x01\0\0\0\x04\0song\x03\0\0\0abc"s);

class NetworkTest : public PlatformTest {
 protected:
  NetworkTest() {
    // Puts the received content type before a bar. A request without that header comes back as a
    // bare "|" and its body.
    server.http.Post("/echo", [](const Request& request, Response& response) {
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    server.http.Get("/bundle", [this](const Request&, Response& response) {
      ++downloads;
      response.set_content(kBundle, "application/octet-stream");
    });
    server.http.Get("/text",
                    [](const Request&, Response& response) { response.set_content("0123456789", "text/plain"); });
    server.http.Get("/to-file",
                    [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.http.Get("/db/Config.json", [](const Request&, Response& response) {
      response.set_content(R"({"AOS": {"Delay": 0.5, "Url": "x"}, "MailBox": [1]})", "application/json");
    });
    // Both paths announce 20 bytes and send 5. "/cut" then gives up at once, so the body ends too
    // early, while "/stall" keeps the client waiting for the rest.
    server.http.Get("/(stall|cut)", [this](const Request& request, Response& response) {
      const bool stalls = request.path == "/stall";
      response.set_content_provider(20, "text/plain", [this, stalls](size_t, size_t, httplib::DataSink& sink) {
        sink.write("12345", 5);
        if (stalls) server.Hang();
        return false;
      });
    });
    server.Start();
  }

  // One frame is enough, as `Frames` waits for the network to go idle before it polls. The result
  // is a copy, so it stays valid when the shared transfer is gone.
  HttpTransfer Fetch(HttpRequest request) {
    const auto transfer = platform->http.Send(std::move(request));
    Frames(1);
    EXPECT_TRUE(transfer->isDone);
    return *transfer;
  }

  // The bundle's name is the same in each call, so the calls differ only in path and version, and
  // a later one can meet what an earlier one cached.
  std::shared_ptr<BundleRequest> Download(const std::string& path, uint64_t version = 1) {
    auto request = platform->bundles.Request(server.Url(path), {"0_STONE", {0, version}});
    Frames(1);
    return request;
  }

  // Atomic, as the server's handler counts on another thread than the test's. It stands before the
  // server so that it is destroyed after it.
  std::atomic<int> downloads = 0;
  TestServer server;
};

TEST_F(NetworkTest, PostsRawBytes) {
  // The zero byte would cut short a body that is handled as a C string.
  const std::string body = "a\0b"s + std::string(20'000, 'x');
  EXPECT_EQ(Fetch({.url = server.Url("/echo"), .body = body}).body, "|" + body) << "no type of curl's own";
  // An empty body must still go out as a POST: "/echo" has no handler for GET.
  EXPECT_EQ(Fetch({.url = server.Url("/echo"), .body = "", .headers = {"Content-Type: a/b"}}).body, "a/b|");
}

// A status of 404 is an answer and no transfer error, yet it has an error text and no body. Where
// a transfer fails after the headers came, their status remains: 302 for the redirect that is not
// followed, 200 for a body that is cut, too large or late. Without any answer it is 0.
TEST_F(NetworkTest, TellsTheWaysOfFailingApart) {
  const struct {
    HttpRequest request;
    HttpError error;
    int status;
  } kCases[] = {
      {{.url = server.Url("/missing")}, HttpError::None, 404},
      {{.url = "http://127.0.0.1:1/"}, HttpError::Network, 0},
      {{.url = "file:///etc/passwd"}, HttpError::Network, 0},
      {{.url = server.Url("/to-file")}, HttpError::Network, 302},
      {{.url = server.Url("/cut")}, HttpError::Network, 200},
      {{.url = server.Url("/text"), .maxResponseSize = 9}, HttpError::TooLarge, 200},
      {{.url = server.Url("/stall"), .timeout = 1}, HttpError::TimedOut, 200},
      {{.url = server.Url("/stall"), .stallTimeout = 1}, HttpError::TimedOut, 200},
  };
  for (const auto& [request, error, status] : kCases) {
    SCOPED_TRACE(request.url);
    const HttpTransfer transfer = Fetch(request);
    EXPECT_EQ(transfer.error, error);
    EXPECT_EQ(transfer.status, status);
    EXPECT_NE(transfer.errorText, "");
    EXPECT_EQ(transfer.body, "");
  }
  // The limit is inclusive: these ten bytes pass at 10 and were refused at 9 above.
  EXPECT_EQ(Fetch({.url = server.Url("/text"), .maxResponseSize = 10}).body, "0123456789");
}

TEST_F(NetworkTest, HttpsNeedsATrustedCertificateForTheVeryHost) {
  const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
  // The certificate signs itself and names only localhost, so no system authority vouches for it.
  // The test needs the `openssl` command.
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost 2>/dev/null -keyout " +
      key + " -out " + certificate;
  ASSERT_EQ(std::system(command.c_str()), 0);
  httplib::SSLServer secure(certificate.c_str(), key.c_str());
  // One request per connection, so that each post goes through a handshake of its own and cannot
  // profit from an earlier one.
  secure.set_keep_alive_max_count(1);
  secure.Post("/", [](const auto& request, auto& response) { response.body = "got " + request.body; });
  const int port = secure.bind_to_any_port("127.0.0.1");
  // The thread is joined when it leaves the scope, which would wait forever if `stop` had not
  // ended the listening before.
  std::jthread listener([&] { secure.listen_after_bind(); });
  const auto post = [&](const std::string& host) {
    return Fetch({.url = "https://" + host + ":" + std::to_string(port) + "/", .body = "it"});
  };

  const HttpTransfer untrusted = post("localhost");
  trustedCertificate = certificate.c_str();
  // Both names reach the same listener, so the second post can fail only over the name in the
  // certificate.
  const HttpTransfer trusted = post("localhost"), misnamed = post("127.0.0.1");
  // Cleared before the path's string goes out of scope, or handles made in later tests would read
  // a dangling pointer.
  trustedCertificate = nullptr;
  secure.stop();

  EXPECT_EQ(trusted.body, "got it") << trusted.errorText;
  for (const HttpTransfer& refused : {untrusted, misnamed}) {
    EXPECT_EQ(refused.error, HttpError::Network);
    EXPECT_THAT(refused.errorText, testing::HasSubstr("certificate"));
  }
}

TEST_F(NetworkTest, ReportsProgressAndEndsAbandonedTransfersSilently) {
  const auto never = [](const HttpTransfer&) { ADD_FAILURE(); };
  const auto aborted = platform->http.Send({.url = server.Url("/stall")}, never);
  auto dropped = platform->http.Send({.url = server.Url("/stall")}, never);
  while (aborted->progress == 0) platform->Poll();
  // 5 of the announced 20 bytes have come, and 5 / 20 = 0.25.
  EXPECT_EQ(aborted->progress, 0.25f);

  // Two ways to give up: an abort with the transfer still held, which can then be asked for its
  // error, and letting go of the test's only reference. Neither may call back.
  aborted->Abort();
  dropped.reset();
  Frames();
  EXPECT_EQ(aborted->error, HttpError::Aborted);
}

TEST_F(NetworkTest, CompletesOnlyInPollAndInTheOrderOfSending) {
  std::vector<int> order;
  std::vector<std::shared_ptr<HttpTransfer>> transfers;
  for (int i = 0; i < 4; ++i) {
    // Requests 1 and 3 go out as unreachable and could fail at once, ahead of 0 and 2. The flag
    // counts when a request is sent: it ends up false, and yet request 0 succeeds.
    platform->device.reachable = i % 2 == 0;
    transfers.push_back(platform->http.Send({.url = server.Url("/text")}, [&, i](auto&) { order.push_back(i); }));
  }
  ASSERT_TRUE(platform->WaitUntilIdle());
  // The work is finished here, but a transfer counts as done only after the `Poll` that follows.
  EXPECT_FALSE(transfers[0]->isDone);
  platform->Poll();
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3));
  EXPECT_FALSE(transfers[0]->IsNetworkError());
  EXPECT_TRUE(transfers[1]->IsNetworkError());
}

TEST(AssetBundleTest, RefusesDamage) {
  EXPECT_EQ(*AssetBundle::FromBytes(kBundle)->LoadAsset("song"), "abc");
  EXPECT_FALSE(AssetBundle::FromBytes(kBundle)->LoadAsset("other"));
  // Tries each shorter length, down from one byte missing to nothing at all, and one flipped bit
  // in each byte, those of the check included.
  for (size_t size = 0; size < kBundle.size(); ++size) {
    EXPECT_FALSE(AssetBundle::FromBytes(kBundle.substr(0, size))) << size;
    std::string flipped = kBundle;
    flipped[size] ^= 1;
    EXPECT_FALSE(AssetBundle::FromBytes(flipped)) << size;
  }
  // The check fits this content, so it cannot give the damage away. The asset's length does, which
  // claims far more than the single byte that follows.
  EXPECT_FALSE(AssetBundle::FromBytes(WithCheck("KMABK\x01\0\0\0\x04\0song\xff\xff\xff\xffz"s)));
}

TEST_F(NetworkTest, CachesABundleByVersionAndFetchesADamagedOneAgain) {
  EXPECT_EQ(Download("/missing")->responseCode, 404);
  const auto noBundle = Download("/text");
  // An answer that is no bundle ends without an error text, so callers have to look at the bundle
  // itself. It must not enter the cache either.
  EXPECT_TRUE(noBundle->isDone && noBundle->error.empty() && !noBundle->bundle);
  EXPECT_FALSE(platform->bundles.IsVersionCached({"0_STONE", {0, 1}}));

  EXPECT_TRUE(Download("/bundle")->bundle);
  // A new platform has nothing in memory, so the bundle can come without a second download only
  // from the folder.
  Relaunch();
  EXPECT_TRUE(Download("/bundle")->bundle);
  EXPECT_EQ(downloads, 1);

  EXPECT_TRUE(Download("/bundle", 2)->bundle);
  EXPECT_EQ(downloads, 2);
  // Storing version 2 has removed version 1 of the same bundle.
  EXPECT_FALSE(platform->bundles.IsVersionCached({"0_STONE", {0, 1}}));

  // 12 bytes cannot hold the 26 of the bundle. The request has to notice this when it reads the
  // cache, and download again instead of failing.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "bundles")) {
    if (entry.is_regular_file()) std::filesystem::resize_file(entry, 12);
  }
  EXPECT_TRUE(Download("/bundle", 2)->bundle);
  EXPECT_EQ(downloads, 3);
}

TEST_F(NetworkTest, ReadsADatabaseNode) {
  std::optional<DataSnapshot> config;
  platform->database.SetUrl(server.Url("/db"));
  platform->database.GetValue("Config", [&](auto read) { config = read; });
  Frames();
  ASSERT_TRUE(config);
  // A path with slashes and a chain of `Child` calls lead to the same nodes, and a number is read
  // as its text.
  EXPECT_EQ(config->Child("AOS/Delay").Text(), "0.5");
  EXPECT_EQ(config->Child("AOS").Child("Url").Text(), "x");
  EXPECT_EQ(config->Child("MailBox").RawJson(), "[1]");
  EXPECT_FALSE(config->Child("AOS/Url/Deeper").Exists());
  // Stepping into a node that is not there is allowed; only reading its text throws.
  EXPECT_THROW(config->Child("COMMON/MailBoxCheck").Text(), std::runtime_error);

  // `config` still holds the first snapshot, so it can be empty afterwards only if the callback
  // ran and passed nothing.
  platform->database.GetValue("Other", [&](auto read) { config = read; });
  Frames();
  EXPECT_FALSE(config);
}

}  // namespace
}  // namespace km
