/*
 * Maps the API's coding calls onto the base library's zlib, AES-CBC, Base64 and digest functions.
 * Nothing is kept between calls; key and IV come from the caller.
 */
#include "protocol/api_coding.h"

#include "base/base64.h"
#include "base/compression.h"
#include "base/crypto.h"

namespace km {

std::string Compressor::DeflateCompress(std::string_view bytes) { return ZlibCompress(bytes); }

std::string Compressor::DeflateDecompress(std::string_view stream) {
  // The limit of 8 MiB applies to the inflated size, so a short stream cannot unfold into an
  // unbounded amount of memory.
  return ZlibDecompress(stream, kMaxApiMessageSize);
}

std::string Encryptor::AesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return crypto::AesCbcEncrypt(bytes, key, iv);
}

std::string Encryptor::AesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
  return crypto::AesCbcDecrypt(bytes, key, iv);
}

std::string Encryptor::AesEncryptBase64(std::string_view text, std::string_view key, std::string_view iv) {
  return Base64Encode(AesEncrypt(text, key, iv));
}

// Undoes AesEncryptBase64 in reverse order: first Base64, then the cipher, with the same key and
// IV.
std::string Encryptor::AesDecryptBase64(std::string_view text, std::string_view key, std::string_view iv) {
  return AesDecrypt(Base64Decode(text), key, iv);
}

std::string Encryptor::GetSHA1Hash(std::string_view bytes) { return crypto::Sha1Hex(bytes); }

std::string Encryptor::GetMD5Hash(std::string_view bytes) { return crypto::Md5Hex(bytes); }

}  // namespace km
