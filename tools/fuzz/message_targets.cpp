// What servers send, read by a game that waits at its title.

#include <fstream>
#include <nlohmann/json.hpp>

#include "api/api_message_handler.h"
#include "base/base64.h"
#include "base/text.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "fuzz/samples.h"
#include "fuzz/target.h"
#include "gameserver/handlers.h"
#include "gameserver/transport/coding.h"
#include "harness/game.h"
#include "services/gifts/firebase_message_manager.h"

namespace km::fuzz {
namespace {

// A target keeps one game for all its inputs, so what one input leaves behind in the game is still
// there for the next.
class AtTitle : public Target {
 protected:
  /// Unlike WriteFile, it does not wait for the disk.
  void Put(const std::filesystem::path& file, const std::string& bytes) const {
    std::ofstream(_game.Folder() / file, std::ios::binary) << bytes;
  }

  /// Fixed keys, so that an enciphered input means the same in every run.
  Game _game{{.start = GameOptions::Start::Title, .settings = [](Settings& settings) {
                for (std::string* key : {&settings.api.defaultKey, &settings.api.defaultIv, &settings.api.appKey,
                                         &settings.gameServer.key, &settings.gameServer.iv}) {
                  // Only the content is replaced. The length stays, since the cipher depends on
                  // it: 16 characters become 16 sevens.
                  key->assign(key->size(), '7');
                }
              }}};
};

class Configuration : public AtTitle {
  std::vector<std::string> Seeds() override { return {SampleConfigNode()}; }

  bool Read(const std::string& input) override {
    // Text that does not parse, or whose AOS/MarketUrl cannot be read, is refused before it gets
    // to the running game.
    if (!Accepts([&] { DataSnapshot::Parse(input).Child("AOS/MarketUrl").RawJson(); })) return false;
    Put("backend/config.json", input);
    RemoteConfig().InitializeFirebase();
    RemoteConfig().GetGameInfo();
    _game.WaitUntil("the configuration", [] { return RemoteConfig()._getGameInfo; });
    // The game lives on between inputs, so the id is set back each time; the outcome must not hang
    // on an earlier input.
    PlayerRecord().SetMailBoxId(-1);
    return RemoteConfig().CheckMailBox().has_value();
  }
};

/// The input is tried at each depth of the envelope: as the body, the zlib stream, the result and the reply record.
class ApiReply : public AtTitle {
 public:
  ApiReply() { _handler.InitForGame(); }

 private:
  // The seeds are one reply at the four depths that Read tries, from the outermost to the
  // innermost. For the result the record is enciphered here with the app key, while WithRecord
  // hands it to EncodeReply as it is.
  std::vector<std::string> Seeds() override {
    const std::string record = R"({"order_id":"17","base64":"AAEC"})";
    ApiResult result(ErrorType::Successed, "done");
    result.data = Encryptor::AesEncryptBase64(record, _envelope.AppKey, _envelope.AppIV);
    const std::string body = WithRecord(record);
    return {body, Base64Decode(body), ApiRecordToJson(result), record};
  }

  bool Read(const std::string& input) override {
    const std::string withResult =
        Base64Encode(Compressor::DeflateCompress(_envelope.encryptor.AesEncryptDefault(input)));
    bool accepted = false;
    // Each body wraps the input one layer deeper, so a change to an inner layer is not lost on the
    // layers around it: as it is, in Base64, enciphered and deflated as a result, and as the
    // record of a whole reply.
    for (const std::string& body : {input, Base64Encode(input), withResult, WithRecord(input)}) {
      std::optional<ApiPayOrderNotify> order;
      std::optional<ApiUserDataDownloadNotify> download;
      // The order is read only to exercise its reader; just the download decides whether the input
      // is accepted. Since |= does not cut short, all four bodies are read even after a success.
      _handler.GetNotifyResult(body, order);
      accepted |= _handler.GetNotifyResult(body, download).success;
    }
    return accepted;
  }

  std::string WithRecord(const std::string& record) const {
    ApiResult result(ErrorType::Successed, "");
    result.data = record;
    return _envelope.EncodeReply(result);
  }

  // Members are built in this order, after the base class: the game with its fixed keys comes
  // first, then _keys, then the envelope that is made from them.
  const Settings::Api& _keys = Platform::Get().settings.api;
  const ApiEnvelope _envelope{_keys, kApiAppId, _keys.appKey};
  ApiMessageHandler _handler;
};

/// The input is tried as the body and as the zlib stream; as JSON it is the reply to every command.
class GameServerReply : public AtTitle {
 public:
  // Login and public data are passed on to the game, so a reply can change the state that later
  // inputs meet, and the player record that Read checks at its end.
  GameServerReply() {
    _handler.OnLogin = [](const CLoginNotify& login) { GameManager::Instance()->SetServer2Local(login); };
    _handler.OnPublicData = [](const CPublicDataNotify& data) { RemoteConfig().SetPublicData(data); };
  }

 private:
  // Opens the object with a trailing comma, so the members must be at least one pair and come
  // without braces: "N01":77 ends the text as "_SI":"s","N01":77}.
  static std::string Reply(const std::string& members) {
    return R"({"_E":0,"_M":null,"_R":true,"_P":"p","_SI":"s",)" + members + "}";
  }

  static std::string PublicData() {
    Json config = {{"Version_AOS", "1.5.8"},
                   {"MarketUrl_AOS", "https://kestrelmoor.example/"},
                   {"MarlquayUrl_AOS", "https://kestrelmoor.example/m.png"},
                   {"EventStart_AOS", "2025-03-01 00:00:00"},
                   {"EventEnd_AOS", "2025-04-01 00:00:00"}};
    constexpr const char* kNumbers =
        "ShareCoin FreePoint FreePointTime MarlquayBannerCount FocusAdmobNewDelay_AOS FullBannerCount_AOS AdsOrder_AOS "
        "BannerOrder_AOS OtherBannerIndex_AOS EventID_AOS MarlquayBanner_AOS DailyHint1 DailyHint2 DailyUndo1 "
        "DailyUndo2 DailyShuffle Hint5 Hint25 Undo5 Undo25 Shuffle5 Shuffle25 SaveDeck CompleteOneCard "
        "CompleteThreeCard WinningBonus BalloonDelay BalloonWait AgeCount";
    // The value is the text "2" and not a number, so the mutator treats it as a string that holds
    // an integer and mostly swaps it for another one.
    for (const std::string& key : Split(kNumbers, ' ')) config[key] = "2";
    return R"("N01":)" + WriteJson(config) + R"(,"N02":[{"C01":0,"C02":"link"}],"N03":[{"C01":1,"C02":900,"C11":50}])";
  }

  // The first three seeds are the same reply enciphered, compressed and as plain JSON; the others
  // are JSON only, with members for different commands.
  std::vector<std::string> Seeds() override {
    const std::string token = Reply(R"("N01":4711,"N02":1,"R01":{"C01":1,"C02":2,"C03":3})");
    const std::string packed = WebProtocol::Compressor::Compress(token);
    return {WebProtocol::Encryptor::DefaultEncrypt(packed),
            Base64Decode(packed),
            token,
            Reply(PublicData()),
            Reply(R"("N01":{"0":2,"2":-1})"),
            Reply(R"("N01":77,"N02":"Ada","N03":{"C01":3,"C02":true,"C03":true,"C07":true,"C09":1},
              "N04":{"C01":3,"C02":2,"C03":150},"N05":{"C01":4,"C02":5,"C03":6},"N06":{"C01":7,"C02":8,"C03":9},
              "N07":"2025-03-13 12:00:00","N08":"2025-03-12 15:00:00","N09":"2020-01-02 03:04:05",
              "N10":{"C01":true,"C05":11,"C06":12,"C07":13,"C08":14,"C09":15,"C11":1,"C13":"2025-03-13 00:00:00"},
              "N11":{"C01":2,"C02":4,"C03":3,"C04":"x"})")};
  }

  bool Read(const std::string& input) override {
    using WebProtocol::Compressor, WebProtocol::Encryptor;
    std::string text = input;
    // The text is replaced only when all the calls inside have succeeded. If neither attempt does,
    // it is still the input, which is then parsed as JSON.
    Accepts([&] { text = Compressor::DeCompress(Encryptor::DefaultDecrypt(input)); });
    Accepts([&] { text = Compressor::DeCompress(Base64Encode(input)); });
    const std::optional<Json> reply = TryParseJson(text);
    if (!reply) return false;

    bool accepted = false;
    // Every command gets the same reply, and one that fails does not keep the rest from running.
    // The input counts as accepted when at least one command takes it.
    for (const char* command :
         {"PublicInfo", "PublicData", "StartGame", "EndGame", "UpdateAge", "UpdateExtra", "CheckUserType", "Login",
          "RecvReward", "OffsetItem", "UpdateItem", "UpdateEventStage", "Migration", "DailyMissionLoad"}) {
      try {
        _handler.Response(command, *reply);
        accepted = true;
      } catch (const std::exception&) {
        // The client makes a failed call of any exception.
      }
    }
    // Checked after all the commands, so that changes made by a call before it failed count as
    // well.
    Expect(CPlayerData(PlayerRecord()).IsInRange(), "a reply has put the player record out of range");
    return accepted;
  }

  KestrelmoorServer_NotifyHandler _handler;
};

class PushFile : public AtTitle {
  std::vector<std::string> Seeds() override { return {R"({"h":"3","U":2,"s":"1","note":{"a":[true]}})"}; }

  bool Read(const std::string& input) override {
    bool delivered = false;
    Put("inbox/message.json", input);
    // Subscribing makes the next poll look into the inbox.
    Platform::Get().push.Subscribe([&delivered](const PushMessaging::Data& data) {
      FirebaseMessageManager::Instance()->OnMessageReceived(data);
      delivered = true;
    });
    Platform::Get().Poll();
    // The callback refers to the local variable delivered, so it must be replaced before this
    // function returns.
    Platform::Get().push.Subscribe({});
    // After the one poll the file must be gone, whether it was delivered or not; only an empty one
    // may stay.
    Expect(input.empty() || !exists(_game.Folder() / "inbox/message.json"), "a message stays in the inbox");
    return delivered;
  }
};

}  // namespace

// Listing starts no game: Make is handed over as a function, and a target is built when its
// campaign calls it.
std::vector<TargetEntry> MessageTargets() {
  return {{"configuration", Make<Configuration>},
          {"api-reply", Make<ApiReply>},
          {"game-server-reply", Make<GameServerReply>},
          {"push-file", Make<PushFile>}};
}

}  // namespace km::fuzz
