/*
 * Stores a preference as three entries: the value under its own key, a salted digest of it, and
 * the number of the salt used. Setters write the value first and then seal it, and getters
 * recompute the digest from what is stored and give the fallback when it differs. A shared hold
 * count lets a transaction replace the setters' flushes with one of its own.
 */
#include "core/storage/secure_prefs.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "base/crypto.h"
#include "engine/random.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace km {
namespace {

// These are no secrets, but part of the stored format: values written with other salts read as absent.
constexpr std::string_view kPrivateSalt = "heather-gorse-bracke";
constexpr std::array<std::string_view, 5> kSalts = {"kestrel1", "curlew22", "lapwing3", "merlin44", "skylark5"};
constexpr int kSaltCount = kSalts.size();
constexpr std::string_view kIntWord = "int";
constexpr std::string_view kStringWord = "string";

/// While one lives, the setters leave the flush to `Transaction`.
struct FlushHold {
  // Counts instead of setting a flag, so that holds can nest: the end of an inner one leaves the
  // outer one in force.
  FlushHold() { ++count; }
  ~FlushHold() { --count; }

  static inline int count = 0;
};

Preferences& Prefs() { return Platform::Get().prefs; }
std::string CheckKey(const std::string& key) { return key + "_encryption_check"; }
std::string SaltKey(const std::string& key) { return key + "_used_key"; }

// The integer 7 with salt 1 is digested as "int_heather-gorse-bracke_curlew22_7". The type word
// keeps a text "7" from passing as the integer 7.
std::string Digest(std::string_view typeWord, int salt, std::string_view value) {
  return crypto::Md5Hex(fmt::format("{}_{}_{}_{}", typeWord, kPrivateSalt, kSalts[salt], value));
}

void SealAndFlush(const std::string& key, std::string_view typeWord, std::string_view value) {
  const int salt = Random::Range(0, kSaltCount);
  Prefs().SetString(CheckKey(key), Digest(typeWord, salt, value));
  Prefs().SetInt(SaltKey(key), salt);
  // Comes last, so that one flush covers the value written by the caller and both check entries.
  if (FlushHold::count == 0) Prefs().Flush();
}

// The digest does not include the key, so the copied pair matches the copied value under its new
// key too.
void CopyChecks(const std::string& from, const std::string& to) {
  Prefs().SetString(CheckKey(to), Prefs().GetString(CheckKey(from)));
  Prefs().SetInt(SaltKey(to), Prefs().GetInt(SaltKey(from)));
}

bool IsSound(const std::string& key, std::string_view typeWord, std::string_view value) {
  const int salt = Prefs().GetInt(SaltKey(key));
  // The range test must stand before the digest, because `Digest` indexes the salt table without a
  // check of its own.
  return salt >= 0 && salt < kSaltCount && Prefs().GetString(CheckKey(key)) == Digest(typeWord, salt, value);
}

}  // namespace

void SecurePrefs::SetInt(const std::string& key, int value) {
  Prefs().SetInt(key, value);
  SealAndFlush(key, kIntWord, std::to_string(value));
}

void SecurePrefs::SetString(const std::string& key, const std::string& value) {
  Prefs().SetString(key, value);
  SealAndFlush(key, kStringWord, value);
}

bool SecurePrefs::Transaction(const std::function<void()>& changes) {
  const FlushHold hold;
  changes();
  // This hold still counts here, so the outermost transaction sees 1 and flushes, while one nested
  // in it sees 2, reports true and leaves the flush to the outer one. If `changes` throws, the
  // count drops again and nothing is flushed here.
  return FlushHold::count > 1 || Prefs().Flush();
}

int SecurePrefs::GetInt(const std::string& key, int fallback) {
  const int value = Prefs().GetInt(key);
  return IsSound(key, kIntWord, std::to_string(value)) ? value : fallback;
}

std::string SecurePrefs::GetString(const std::string& key, const std::string& fallback) {
  const std::string value = Prefs().GetString(key);
  return IsSound(key, kStringWord, value) ? value : fallback;
}

bool SecurePrefs::HasKey(const std::string& key) { return Prefs().HasKey(key); }

void SecurePrefs::DeleteKey(const std::string& key) {
  for (const std::string& entry : {key, CheckKey(key), SaltKey(key)}) Prefs().DeleteKey(entry);
}

void SecurePrefs::CopyString(const std::string& from, const std::string& to) {
  Prefs().SetString(to, Prefs().GetString(from));
  CopyChecks(from, to);
}

void SecurePrefs::Copy(const std::string& from, const std::string& to) {
  // Only a stored integer reads the same under two fallbacks.
  if (const int number = Prefs().GetInt(from, 0); number == Prefs().GetInt(from, 1)) {
    // A stored 7 reads as 7 both times and lands here; a text or an absent key reads as 0 and then
    // 1 and is copied as text.
    Prefs().SetInt(to, number);
    CopyChecks(from, to);
  } else {
    CopyString(from, to);
  }
}

}  // namespace km
