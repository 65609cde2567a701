/*
 * Makes a new input from earlier ones by a random number of changes. Three quarters of the JSON
 * inputs get other values in their tree and are written out again; everything else is changed byte
 * by byte, with pieces from a second input. All choices come from one seeded generator, so the
 * same calls with the same inputs give the same results.
 */
#include "fuzz/mutator.h"

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/parse.h"

namespace km::fuzz {
namespace {

constexpr size_t kLongestInput = 64 << 10;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

using Int = std::numeric_limits<std::int32_t>;
using Long = std::numeric_limits<std::int64_t>;

constexpr std::int32_t kOddInts[] = {0,  1,  -1, 2,   3,   7,     9,           13,         17,
                                     51, 52, 99, 255, 999, 65536, 100'000'000, Int::max(), Int::min()};
// The last tick is followed by the value just above it, so both sides of that limit are tried.
constexpr std::int64_t kOddLongs[] = {0, 1, -1, kLastTick, kLastTick + 1, Long::max(), Long::min()};
constexpr double kOddReals[] = {0.5, -0.5, 1e-40, 3e9, 3e38, -3e38, 1e308};
constexpr const char* kOddTexts[] = {"",
                                     " ",
                                     "NaN",
                                     "-Infinity",
                                     "1e39",
                                     "{0}{9:N99}",
                                     "[FF0000][-",
                                     "\xf0\x9f\x82\xa1\n",
                                     "1..2.",
                                     "../..",
                                     "https://",
                                     "0001-01-01 00:00:00",
                                     "2025-02-30",
                                     "9999-12-31 23:59:59",
                                     "0001-01-01T00:00:00+14:00"};

// Collects containers as well as what is in them: [1,[2]] gives four pointers. They point into the
// tree, so they are gathered anew for each change.
void Gather(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& inner : value) Gather(inner, values);
}

template <class Number>
void Overwrite(std::string& bytes, size_t at, Number number) {
  // Near the end only the bytes that are left are overwritten: four bytes at position 6 of 8 write
  // two. The length never changes.
  std::memcpy(bytes.data() + at, &number, std::min(sizeof number, bytes.size() - at));
}

}  // namespace

std::string Mutator::Next(const std::vector<std::string>& inputs, int mostChanges) {
  std::string input = Pick(inputs);
  // From one to mostChanges changes; a limit of 0 still gives one.
  const size_t changes = 1 + Below(mostChanges);
  if (std::optional<Json> json = TryParseJson(input); json && !OneIn(4)) {
    for (size_t i = 0; i < changes; ++i) ChangeValue(*json);
    input = WriteJson(*json);
  } else {
    for (size_t i = 0; i < changes; ++i) ChangeBytes(input, Pick(inputs));
  }
  return input.substr(0, kLongestInput);
}

void Mutator::ChangeValue(Json& root) {
  std::vector<Json*> values;
  Gather(root, values);
  Json& value = *Pick(values);
  // Either way the new value is a copy, so a value may be replaced by a structure that holds it:
  // [1] can become [[1]].
  value = OneIn(16) ? *Pick(values) : OddValueLike(value);
}

Json Mutator::OddValueLike(const Json& value) {
  if (OneIn(32)) return OneIn(2) ? Json() : Json(Pick(kOddReals));
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_string()) {
    std::string text = value;
    if (TryParseInt(text) && !OneIn(8)) return std::to_string(Pick(kOddInts));
    if (OneIn(2)) return Pick(kOddTexts);
    ChangeBytes(text, Pick(kOddTexts));
    return text;
  }
  if (value.is_structured()) {
    Json changed = value;
    // Without an item there is nothing to repeat or erase, and begin() would be the end.
    if (value.empty()) return changed;
    const auto item = std::next(changed.begin(), static_cast<std::ptrdiff_t>(Below(value.size())));
    if (value.is_array() && OneIn(2)) {
      changed.push_back(Json(*item));
    } else {
      changed.erase(item);
    }
    return changed;
  }
  // Larger than 2147483648 in size counts as long; the smallest 32-bit integer itself does not.
  const bool isLong = value.is_number() && std::abs(value.get<double>()) > -static_cast<double>(Int::min());
  if (isLong || OneIn(32)) return Pick(kOddLongs);
  return OneIn(4) ? Int::max() : Pick(kOddInts);
}

void Mutator::ChangeBytes(std::string& bytes, const std::string& donor) {
  enum Change { FlipBit, SetByte, StepByte, SetInt, SetLong, SetFloat, Erase, Insert, Copy, Cut, kChangeCount };

  // The changes below need a position inside the bytes, so an empty input first gets one.
  if (bytes.empty()) bytes.push_back(0);
  const size_t at = Below(bytes.size());
  const size_t length = 1 + Below(OneIn(8) ? 512 : 8);
  const std::string piece = donor.substr(Below(donor.size()), length);
  switch (Below(kChangeCount)) {
    case FlipBit:
      return Overwrite<char>(bytes, at, bytes[at] ^ (1 << Below(8)));
    case SetByte:
      return Overwrite<char>(bytes, at, Below(OneIn(2) ? 256 : 24));
    case StepByte:
      return Overwrite<char>(bytes, at, bytes[at] + (OneIn(2) ? 1 : -1));
    case SetInt:
      return Overwrite(bytes, at, Pick(kOddInts));
    case SetLong:
      return Overwrite(bytes, at, Pick(kOddLongs));
    case SetFloat:
      return Overwrite(bytes, at, static_cast<float>(Pick(kOddReals)));
    case Erase:
      bytes.erase(at, length);
      break;
    case Insert:
      bytes.insert(at, piece);
      break;
    case Copy:
      // Near the end this lengthens the input: five bytes at position 6 of 8 make 11.
      bytes.replace(at, piece.size(), piece);
      break;
    case Cut:
      bytes.resize(at);
  }
}

}  // namespace km::fuzz
