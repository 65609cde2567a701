/*
 * Checks the helpers that work on raw bytes: hashes, AES, random texts, Base64, zlib and
 * whole-file writes. Fixed inputs with known outputs pin the exact bytes, because an encoder and
 * decoder could agree with each other and still both be wrong. Malformed data must end in a
 * FormatError, while the file calls report failure through what they return.
 */
#include "base/base64.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/text.h"
#include "hex.h"

namespace km {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(crypto::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");

  // NIST SP 800-38A, F.2.1; the padding adds a second block.
  const std::string key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
  const std::string iv = Hex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = Hex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = crypto::AesCbcEncrypt(plain, key, iv);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(ToHex(cipher.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(crypto::AesCbcDecrypt(cipher, key, iv), plain);

  // Without the second block the last byte is plain data, 0x2a or 42, which cannot be a padding
  // length in blocks of 16.
  EXPECT_THROW(crypto::AesCbcDecrypt(cipher.substr(0, 16), key, iv), FormatError);
  // Even an empty plain text encrypts to one block of padding, so an empty cipher is malformed.
  EXPECT_THROW(crypto::AesCbcDecrypt("", key, iv), FormatError);
  EXPECT_THROW(crypto::AesCbcEncrypt(plain, "short", iv), FormatError);
  EXPECT_THROW(crypto::AesCbcEncrypt(plain, key, "short"), FormatError);
}

TEST(Crypto, RandomTextsKeepToTheirAlphabet) {
  EXPECT_THAT(crypto::RandomText(40, "0123456789"), testing::MatchesRegex("[0-9]{40}"));
  EXPECT_NE(crypto::RandomText(16), crypto::RandomText(16));
}

TEST(Base64, CodesTheStandardAlphabetStrictly) {
  // The lengths cover one, two and no padding characters, and the last case reaches both symbols
  // of the alphabet: fb ff 00 splits into 62, 63, 60 and 0.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {Hex("fb ff 00"), "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Line breaks within the text are skipped.
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
  // In turn: missing padding, too much of it, data behind it, two texts joined, and characters
  // from outside the alphabet, among them the dash of the URL variant.
  for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "<html>!!", "Zm9v----"}) {
    EXPECT_THROW(Base64Decode(text), FormatError) << text;
  }
}

TEST(Compression, InflatesWithinALimit) {
  // One stored block between the zlib header and the Adler-32 sum.
  EXPECT_EQ(ZlibDecompress(Hex("7801 01 0300 fcff 616263 024d0127")), "abc");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);

  const std::string zeros(100'000, '\0');
  const std::string stream = ZlibCompress(zeros);
  EXPECT_EQ(ZlibDecompress(stream, zeros.size()), zeros);
  // The limit is inclusive: 100,000 bytes fit a limit of 100,000 but not one of 99,999.
  EXPECT_THROW(ZlibDecompress(stream, zeros.size() - 1), FormatError);
  // The missing byte belongs to the checksum, so the stream is refused although its data are
  // complete.
  EXPECT_THROW(ZlibDecompress(stream.substr(0, stream.size() - 1)), FormatError);
  EXPECT_THROW(ZlibDecompress(""), FormatError);
}

TEST(Files, ReplaceAWholeFileOrLeaveNoTrace) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "new" / "file";
  EXPECT_FALSE(ReadFile(file));
  ASSERT_TRUE(WriteFile(file, "the first and longer text"));
  // The shorter content must leave no tail of the first, and its zero byte must not end it early.
  ASSERT_TRUE(WriteFile(file, Hex("00 ff")));
  ASSERT_TRUE(AppendFile(file, "a"));
  EXPECT_EQ(ReadFile(file), Hex("00 ff 61"));

  EXPECT_FALSE(ReadFile(file.parent_path()));
  EXPECT_FALSE(WriteFile(file.parent_path(), "over a folder"));
  // Two entries, the folder and the file: neither the replacements nor the refused write left a
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace km
