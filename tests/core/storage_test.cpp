/*
 * Pins down how preferences, saved records and asset files are stored. Some expected values come
 * from other tools, so a change that makes writer and reader agree only with each other still
 * fails. Where the stored form itself matters, the tests go past SecurePrefs and DataManager to
 * the platform's raw preferences.
 */
#include "base/base64.h"
#include "core/at_title.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/resources/bundle_files.h"
#include "core/storage/convert_data.h"
#include "core/storage/crypt_util.h"
#include "core/storage/secure_prefs.h"
#include "platform/preferences.h"

namespace km {
namespace {

using namespace std::string_literals;

TEST(SecurePrefs, RefusesAValueWhoseCheckDoesNotMatch) {
  Game game(AtTitle());
  Preferences& raw = Platform::Get().prefs;
  // Each change hits one of the three entries kept per value. The key number picks one of five, so
  // 5 and -1 have to be refused as out of range.
  const std::function<void()> tamperings[] = {
      [&] { raw.SetInt("k", 6); },
      [&] { raw.SetString("k_encryption_check", std::string(32, '0')); },
      [&] { raw.DeleteKey("k_encryption_check"); },
      [&] { raw.SetInt("k_used_key", (raw.GetInt("k_used_key") + 1) % 5); },
      [&] { raw.SetInt("k_used_key", 5); },
      [&] { raw.SetInt("k_used_key", -1); },
  };
  for (const auto& tamper : tamperings) {
    // Writing 5 again restores all three entries, so the changes do not add up.
    SecurePrefs::SetInt("k", 5);
    ASSERT_EQ(SecurePrefs::GetInt("k", 7), 5);
    tamper();
    EXPECT_EQ(SecurePrefs::GetInt("k", 7), 7);
    EXPECT_TRUE(SecurePrefs::HasKey("k"));
  }

  SecurePrefs::DeleteKey("k");
  for (const char* entry : {"k", "k_encryption_check", "k_used_key"}) EXPECT_FALSE(raw.HasKey(entry));
}

TEST(SecurePrefs, ReadsTheStoredFormat) {
  Game game(AtTitle());
  Preferences& raw = Platform::Get().prefs;
  raw.SetString("k", "moor");
  raw.SetInt("k_used_key", 2);
  raw.SetString("k_encryption_check", "13eb69299693090202d6a5bc712e73cb");  // from md5sum
  EXPECT_EQ(SecurePrefs::GetString("k"), "moor");
}

TEST(SecurePrefs, SoundSwitchesAreOnUntilSetAndSurviveACrash) {
  Game game(AtTitle());
  EXPECT_TRUE(GameManager::Instance()->isBgm());
  GameManager::Instance()->SetBgm(false);
  // The 2 reads as off, so the switch is not a test for nonzero.
  SecurePrefs::SetInt("Effect", 2);
  RestartToTitle(game);
  EXPECT_FALSE(GameManager::Instance()->isBgm());
  EXPECT_FALSE(GameManager::Instance()->isEffect());
}

TEST(ConvertData, FramesATextAsARecordStream) {
  // The s suffix keeps the zero bytes, at which a plain literal would end. The 3 is the length of
  // abc, and LoadData has to accept zeros after the end byte.
  const std::string stream = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\3abc\x0B"s;
  EXPECT_THAT(Base64Decode(ConvertData::SaveData("abc"s)), testing::StartsWith(stream));
  EXPECT_EQ(ConvertData::LoadData<std::string>(Base64Encode(stream + "\0\0\0"s)), "abc");
}

TEST(CryptUtil, AgreesWithTheOpensslCommand) {
  constexpr const char* kKey = "0123456789abcdef";
  // Seven letters are padded to one 16-byte block, hence 24 Base64 characters.
  EXPECT_EQ(CryptUtil::AesEncryptBase64("kestrel", kKey), "TUEegddLmaHMc4sZohanbQ==");
  EXPECT_EQ(CryptUtil::AesDecryptBase64("TUEegddLmaHMc4sZohanbQ==", kKey), "kestrel");
  EXPECT_EQ(CryptUtil::AesEncryptBase64("", kKey), std::nullopt);
}

TEST(Ciphers, KeepPreferencesAndAssetFilesOutOfTheClear) {
  Game game(AtTitle());
  DataManager::SetPrefsDataString("abc", "a secret");
  // The entry lies under 32 hex digits rather than its name abc, and the value is encrypted.
  const std::string stored = Platform::Get().prefs.GetString("900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(CryptUtil::AesDecryptBase64(stored, Platform::Get().settings.prefsDataKey), "a secret");
  EXPECT_EQ(DataManager::GetPrefsDataString("abc"), "a secret");
  DataManager::DeletePrefsData("abc");
  EXPECT_EQ(DataManager::GetPrefsDataString("abc"), std::nullopt);

  const std::string file = AssetEncrypt("a tune");
  EXPECT_THAT(file, AllOf(testing::StartsWith("CryptData"), Not(testing::HasSubstr("tune"))));
  EXPECT_EQ(AssetDecrypt(file), "a tune");
  // Without the CryptData header the bytes come back as they are, so plain files pass through the
  // same call.
  EXPECT_EQ(AssetDecrypt("no header at all"), "no header at all");
}

}  // namespace
}  // namespace km
