/*
 * Drives the web client's base class directly, with a handler and hooks that only record what
 * reaches them. Requests are queued on the request handler, Pump alternates frames of the game
 * with updates of the transport, and a local server keeps each body and answers with the current
 * reply. The game is there for its settings, which hold the key and IV, and for its frames, which
 * wait for transfers to end.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "gameserver/transport/base_web_client.h"
#include "gameserver/transport/coding.h"
#include "harness/game.h"
#include "platform/test_server.h"

namespace km {
namespace {

using testing::ElementsAre;
using WebProtocol::Compressor;
using WebProtocol::Encryptor;

constexpr const char *kKey = "fedcba9876543210", *kIv = "6543210987654321";

std::string Sealed(std::string_view text) { return Encryptor::Encrypt(Compressor::Compress(text), kKey, kIv); }

/// Tells the transport whether it knows a command, and keeps what it was given.
struct Replies : WebProtocol::BaseNotifyHandler {
  // Notes the command before answering, so an unknown one is listed too. Returning false is what
  // makes the transport call OnNotFoundCommand.
  bool Response(const std::string& command, const Json&) override {
    heard.push_back(command);
    return command != "Unknown";
  }
  std::vector<std::string> heard;
};

/// The transport alone, with hooks that only take notes.
class Transport : public WebProtocol::BaseWebClient {
 public:
  // The base is constructed before these two members, so its constructor may keep the references
  // but must not use the objects yet.
  Transport() : BaseWebClient(requests, replies) {}

  // Needs a request in flight, since value() throws on an empty optional.
  void AskToSendAgain() { requestInfo.value().IsReSend = true; }

  WebProtocol::BaseRequestHandler requests;
  Replies replies;
  std::vector<std::string> hooks;

 private:
  void OnException(const std::exception& error) override { hooks.push_back(std::string("exception ") + error.what()); }
  void OnNotFoundCommand(const std::string& command) override { hooks.push_back("not found " + command); }
  void OnRequestTimeOut(const std::exception&, const WebProtocol::RequestInfo&) override {
    hooks.push_back("time-out");
  }
};

class TransportTest : public testing::Test {
 protected:
  TransportTest() {
    _peer.http.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(_mutex);
      bodies.push_back(request.body);
      // Takes the reply as it is when the request arrives, so a test should change it only while
      // nothing is in flight.
      response.body = reply;
    });
    _peer.Start();
    transport.SetUrl(_peer.Url("/"));
  }

  /// Runs the pump, frame by frame, until nothing is in flight or waits.
  void Pump(int frames = 6) {
    for (int frame = 0; frame < frames; ++frame) {
      // The order matters: the step waits for running transfers to end, so the update after it
      // finds the answer ready. The game does not update this transport itself.
      _game.Step();
      transport.Update();
    }
  }

  size_t Sent() {
    // Tests poll this while the server may be adding a body.
    const std::scoped_lock lock(_mutex);
    return bodies.size();
  }

  Json Envelope(size_t index) {
    const std::scoped_lock lock(_mutex);
    return ParseJson(Compressor::DeCompress(Encryptor::Decrypt(bodies.at(index), kKey, kIv)));
  }

  Game _game{{.start = GameOptions::Start::Title, .settings = [](Settings& settings) {
                settings.gameServer.key = kKey;
                settings.gameServer.iv = kIv;
              }}};
  TestServer _peer;
  std::mutex _mutex;
  std::vector<std::string> bodies;
  std::string reply = Sealed(R"({"_E":0,"_M":null,"_R":true,"_P":"player-2","_SI":"server-2"})");
  Transport transport;
};

TEST_F(TransportTest, AnUnknownReplyIsToldSoAndItsSessionStillCarriesOn) {
  ASSERT_TRUE(transport.requests._AddReqeust("Unknown", Json::object()));
  ASSERT_TRUE(transport.requests._AddReqeust("Known", Json::object()));
  Pump();
  EXPECT_THAT(transport.hooks, ElementsAre("not found Unknown"));
  EXPECT_THAT(transport.replies.heard, ElementsAre("Unknown", "Known"));
  // Sent before there was a reply, so it has no player yet. The next request takes player and
  // server from the reply that the handler did not know.
  EXPECT_EQ(Envelope(0)["_P"], nullptr);
  EXPECT_EQ(Envelope(1)["_P"], "player-2");
  EXPECT_EQ(Envelope(1)["_SI"], "server-2");
}

TEST_F(TransportTest, ASecondSendingRepeatsTheEnvelopeAndDeliversOnce) {
  ASSERT_TRUE(transport.requests._AddReqeust("Known", Json{{"R01", 5}}));
  transport.Update();
  // Runs frames of the game without updating the transport, so the first answer is not taken up
  // before the second sending is asked for.
  _game.WaitUntil("the first sending", [this] { return Sent() == 1; });
  transport.AskToSendAgain();
  Pump();
  ASSERT_EQ(bodies.size(), 2u);
  // The encrypted texts are equal, so the number _S was not counted up for the repeat.
  EXPECT_EQ(bodies[0], bodies[1]);
  EXPECT_EQ(Envelope(0)["_D"], R"({"R01":5})");
  EXPECT_THAT(transport.replies.heard, ElementsAre("Known"));
  EXPECT_THAT(transport.hooks, testing::IsEmpty());
}

TEST_F(TransportTest, AReplyThatIsNoObjectFailsWithoutReachingTheHandler) {
  // An array, an empty text, and an object whose _E is not a whole number. Each is sealed
  // properly, so it is the content that fails and not the decryption.
  for (const char* text : {"[1]", "", R"({"_E":1.5,"_M":null,"_R":true,"_P":null,"_SI":null})"}) {
    reply = Sealed(text);
    ASSERT_TRUE(transport.requests._AddReqeust("Known", Json::object()));
    Pump();
  }
  EXPECT_THAT(transport.hooks, testing::Each(testing::StartsWith("exception ")));
  // One exception per reply; a failure also leaves the transport able to send the next request.
  EXPECT_EQ(transport.hooks.size(), 3u);
  EXPECT_THAT(transport.replies.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace km
