/*
 * Looks up number separators by language in a constant table and keeps a current choice for each
 * thread. The choice is a pointer into static data, so it stays valid throughout.
 */
#include "base/culture.h"

namespace km {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

constexpr Culture kInvariant{"", ".", ","};
constexpr Culture kCultures[] = {
    {"ko", ".", ","},    {"en", ".", ","},           {"ja", ".", ","}, {"es", ",", "."},
    {"de", ",", "."},    {"fr", ",", kNoBreakSpace}, {"pt", ",", "."}, {"zh-TW", ".", ","},
    {"zh-CN", ".", ","}, {"ru", ",", kNoBreakSpace}, {"it", ",", "."}, {"id", ",", "."},
};

thread_local const Culture* current = &kInvariant;

}  // namespace

const Culture& Culture::Invariant() { return kInvariant; }

const Culture& Culture::Named(std::string_view name) {
  for (const Culture& culture : kCultures) {
    // Names must match exactly, case included: "en-US" falls through to the invariant culture.
    if (culture.name == name) return culture;
  }
  return kInvariant;
}

const Culture& Culture::Current() { return *current; }

// Affects the calling thread only; other threads keep their own choice.
void Culture::SetCurrent(std::string_view name) { current = &Named(name); }

}  // namespace km
