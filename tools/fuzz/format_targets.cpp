// The stored formats, which are read without a running game.

#include "base/compression.h"
#include "base/files.h"
#include "base/text.h"
#include "core/config/config_data.h"
#include "core/record/player_data.h"
#include "core/storage/convert_data.h"
#include "engine/resources.h"
#include "fuzz/samples.h"
#include "fuzz/target.h"
#include "platform/asset_bundle.h"
#include "table/rules/prepared_deals.h"
#include "table/save/snapshot_check.h"

namespace km::fuzz {
namespace {

using namespace std::string_literals;

// Compares the second writing with the first and not with the input, since an accepted input need
// not have the form that the writer gives it. Only the first read may refuse; the read of our own
// output stands outside Accepts.
template <class Root>
bool ReadsStream(const std::string& input) {
  Root root;
  if (!Accepts([&] { root = ReadRecordStream<Root>(input); })) return false;
  const std::string written = WriteRecordStream(root);
  Expect(WriteRecordStream(ReadRecordStream<Root>(written)) == written, "a record changes by being stored");
  return true;
}

/// With a text or the stored configuration as its root; the latter has every kind of collection.
class RecordStream : public Target {
  std::vector<std::string> Seeds() override {
    return {WriteRecordStream("{}"s), Base64Encode(WriteRecordStream("{}"s)), SampleStoredConfig()};
  }

  // The readers are tried in turn up to the first that accepts, so LoadData sees only what both
  // roots have refused.
  bool Read(const std::string& input) override {
    return ReadsStream<CConfigData>(input) || ReadsStream<std::string>(input) ||
           Accepts([&] { ConvertData::LoadData<std::string>(input); });
  }
};

class PlayerRecordText : public Target {
  std::vector<std::string> Seeds() override { return SampleRecords(); }

  bool Read(const std::string& input) override {
    CPlayerData record;
    if (!Accepts([&] { record = CPlayerData::FromJson(input); })) return false;
    // Values are brought into range first, so the round trip is checked only for records in that
    // state.
    record.BringIntoRange();
    Expect(CPlayerData::FromBackup(record.ToJson()) == record, "a record changes by being backed up");
    return true;
  }
};

class Snapshot : public Target {
  std::vector<std::string> Seeds() override { return SampleSnapshots(); }

  bool Read(const std::string& input) override {
    // Reading and checking share one Accepts, so a stream that reads well but fails the check
    // counts as refused.
    return Accepts([&] { CheckSnapshot(ReadRecordStream<GameSaveData>(input)); });
  }
};

class DealText : public Target {
  std::vector<std::string> Seeds() override {
    const std::string file = ReadFile(Resources::DefaultFolder() / "Deck/OneCard/1.txt").value();
    const std::vector<std::string> deals = Split(file, '@');
    // Split takes the separator out, so it is put back between the second and third deal. A file
    // with fewer than three pieces makes at() throw.
    return {deals.at(0), deals.at(1) + '@' + deals.at(2)};
  }

  bool Read(const std::string& input) override {
    const std::vector<CompleteCardDeckList> deals = ParseDeckFile(input);
    for (const CompleteCardDeckList& deal : deals) Expect(IsFullDeck(deal._dataList), "a deal is no full deck");
    return !deals.empty();
  }
};

/// The input is also read with a true checksum after it, or nothing would get past that.
class Bundle : public Target {
  std::vector<std::string> Seeds() override {
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    return {"KMABK\0\0\0\0"s, "KMABK\2\0\0\0\1\0z\3\0\0\0one\2\0zz\0\0\0\0"s};
  }

  bool Read(const std::string& input) override {
    // The checksum covers the input alone and follows it as raw bytes. The result of the unsealed
    // read is dropped: only the sealed one decides.
    const std::uint32_t check = Crc32(input);
    const std::string sealed = input + std::string(reinterpret_cast<const char*>(&check), sizeof check);
    AssetBundle::FromBytes(input);
    const auto bundle = AssetBundle::FromBytes(sealed);
    if (!bundle) return false;
    // Both names occur in the second seed. The check works both ways: an asset that is not listed
    // must load as null.
    for (const char* name : {"z", "zz"}) {
      Expect(bundle->Contains(name) == (bundle->LoadAsset(name) != nullptr), "a listed asset cannot be loaded");
    }
    return true;
  }
};

}  // namespace

std::vector<TargetEntry> FormatTargets() {
  return {{"record-stream", Make<RecordStream>},
          {"player-record", Make<PlayerRecordText>},
          {"snapshot", Make<Snapshot>},
          {"deal-text", Make<DealText>},
          {"bundle", Make<Bundle>}};
}

}  // namespace km::fuzz
