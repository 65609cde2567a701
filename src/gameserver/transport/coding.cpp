/*
 * Packs and unpacks message bodies in two layers, each ending in Base64 so that its result is
 * text. Outgoing text is compressed and then encrypted, so a reply must be decrypted before it is
 * decompressed. The default key and IV are looked up in the settings on each call.
 */
#include "gameserver/transport/coding.h"

#include "base/base64.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/text.h"
#include "platform/platform.h"

namespace km::WebProtocol {
namespace {

// Serves both: 16 bytes make an AES-128 key, and an IV is as long as the 16-byte block.
constexpr size_t kKeyLength = 16;

const Settings::GameServer& Server() { return Platform::Get().settings.gameServer; }

}  // namespace

std::string Compressor::Compress(std::string_view text) { return Base64Encode(ZlibCompress(text)); }

std::string Compressor::DeCompress(std::string_view text) { return ZlibDecompress(Base64Decode(text), kMaxReplySize); }

std::string Encryptor::Encrypt(std::string_view input, std::string_view key, std::string_view iv) {
  return Base64Encode(crypto::AesCbcEncrypt(input, key, iv));
}

std::string Encryptor::Decrypt(std::string_view input, std::string_view key, std::string_view iv) {
  return crypto::AesCbcDecrypt(Base64Decode(ReplaceAll(input, " ", "+")), key, iv);
}

std::string Encryptor::DefaultEncrypt(std::string_view input) { return Encrypt(input, Server().key, Server().iv); }

std::string Encryptor::DefaultDecrypt(std::string_view input) { return Decrypt(input, Server().key, Server().iv); }

std::string Encryptor::GetRandomEncryptKey() { return crypto::RandomText(kKeyLength); }

std::string Encryptor::GetRandomEncryptIV() { return crypto::RandomText(kKeyLength, "0123456789"); }

}  // namespace km::WebProtocol
