/*
 * Wraps the AES, digest and Base64 functions of the base library for stored and transmitted text.
 * The Base64 variants chain two steps, and the stream digests first gather the whole stream into
 * memory.
 */
#include "core/storage/crypt_util.h"

#include <istream>
#include <iterator>

#include "base/base64.h"
#include "base/crypto.h"

namespace km {
namespace {

// Reads from the stream's present position, not its start, and leaves it at the end, so digesting
// the same stream twice needs a rewind in between.
std::string ReadToEnd(std::istream& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

}  // namespace

std::string CryptUtil::AesEncrypt(std::string_view bytes, std::string_view key) {
  return crypto::AesCbcEncrypt(bytes, key);
}
std::string CryptUtil::AesDecrypt(std::string_view bytes, std::string_view key) {
  return crypto::AesCbcDecrypt(bytes, key);
}

std::optional<std::string> CryptUtil::AesEncryptBase64(std::string_view text, std::string_view key) {
  if (text.empty()) return std::nullopt;
  return Base64Encode(AesEncrypt(text, key));
}

std::optional<std::string> CryptUtil::AesDecryptBase64(std::string_view text, std::string_view key) {
  if (text.empty()) return std::nullopt;
  // Undoes AesEncryptBase64 in reverse order: the Base64 layer was put on last and must come off
  // first.
  return AesDecrypt(Base64Decode(text), key);
}

std::string CryptUtil::GetMD5HashString(std::string_view text) { return crypto::Md5Hex(text); }
std::string CryptUtil::GetMD5HashStream(std::istream& stream) { return crypto::Md5Hex(ReadToEnd(stream)); }
std::string CryptUtil::GetSHA1HashString(std::string_view text) { return crypto::Sha1Hex(text); }
std::string CryptUtil::GetSHA1HashStream(std::istream& stream) { return crypto::Sha1Hex(ReadToEnd(stream)); }

std::string CryptUtil::Base64Encoding(std::string_view text) { return Base64Encode(text); }
std::string CryptUtil::Base64Decoding(std::string_view text) { return Base64Decode(text); }

}  // namespace km
