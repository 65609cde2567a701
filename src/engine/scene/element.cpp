/*
 * Turns XML text into a tree of `Element` values and reads typed values from their attributes.
 * `Parse` copies everything out of the pugixml document, so the result outlives it. The number and
 * colour readers split the text with `Words`, which goes through `Text`, and `Text` marks the
 * attribute as read. `ReportUnread` therefore has to come after the readers, or it logs attributes
 * that were still to be used. Bad values are logged and reading goes on, while text that does not
 * parse throws.
 */
#include "engine/scene/element.h"

#include <charconv>
#include <pugixml.hpp>

#include "base/log.h"

namespace km {
namespace {

/// Turns offsets into line numbers; they are asked for in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int At(std::ptrdiff_t offset) {
    for (; _offset < std::min(offset, std::ssize(_text)); ++_offset) _line += _text[_offset] == '\n';
    return _line;
  }

 private:
  std::string_view _text;
  std::ptrdiff_t _offset = 0;
  int _line = 1;
};

Element Convert(const pugi::xml_node& node, const std::string& file, LineCounter& lines) {
  // The line is taken before the children are converted, since the counter only moves forward.
  Element element{.kind = node.name(), .file = file, .line = lines.At(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
  }
  return element;
}

// With duplicate names the first attribute wins. The pointer leads into the element's own vector,
// so it is valid until that changes.
const Element::Attribute* FindAttribute(const Element& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
  return found == element.attributes.end() ? nullptr : &*found;
}

template <class Number, class... Base>
bool ParseWhole(std::string_view word, Number& number, Base... base) {
  // `from_chars` stops at the first character it cannot use, so "12px" is caught by `end` and not
  // by `error`.
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number, base...);
  return error == std::errc() && end == word.end();
}

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& file) {
  pugi::xml_document document;
  LineCounter lines(xml);
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw AssetError(fmt::format("{}:{}: {}", file, lines.At(result.offset), result.description()));
  return Convert(document.document_element(), file, lines);
}

// Does not mark the attribute as read; only fetching its value does.
bool Element::Has(std::string_view name) const { return FindAttribute(*this, name) != nullptr; }

std::string Element::Text(std::string_view name, std::string_view fallback) const {
  const Attribute* attribute = FindAttribute(*this, name);
  if (!attribute) return std::string(fallback);
  attribute->read = true;
  return attribute->value;
}

std::vector<std::string> Element::Words(std::string_view name) const {
  std::vector<std::string> words;
  const std::string text = Text(name);
  // Runs of spaces yield no empty words. At the last word `end` is `npos`: `substr` then takes the
  // rest, and the next search returns `npos` and ends the loop.
  for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

std::vector<float> Element::Floats(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(name)) {
    // The entry is added before parsing and stays on failure, so later numbers keep their places:
    // "1 x 3" is logged and gives 1, 0, 3.
    if (!ParseWhole(word, numbers.emplace_back())) Report(fmt::format("{}: \"{}\" is not a number", name, word));
  }
  return numbers;
}

float Element::Float(std::string_view name, float fallback) const { return Pair(name, Vec2(fallback)).x; }

// Goes through `Float` and cuts off the fraction, so "2.7" gives 2. The fallback is for a missing
// attribute; a blank one gives 0.
int Element::Int(std::string_view name, int fallback) const {
  return Has(name) ? static_cast<int>(Float(name)) : fallback;
}

bool Element::Bool(std::string_view name, bool fallback) const {
  return Choice(name, {"false", "true"}, fallback) == 1;
}

Vec2 Element::Pair(std::string_view name, Vec2 fallback) const {
  const std::vector<float> numbers = Floats(name);
  // The comparison serves as the index: "3" takes number 0 twice and gives (3, 3), "3 4" gives (3,
  // 4).
  return numbers.empty() ? fallback : Vec2(numbers[0], numbers[numbers.size() > 1]);
}

Vec3 Element::Point(std::string_view name, Vec3 fallback) const {
  std::vector<float> numbers = Floats(name);
  if (numbers.empty()) return fallback;
  // Pads with zeros or drops the surplus, so "1 2" gives (1, 2, 0).
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

Color Element::Colour(std::string_view name, Color fallback) const {
  const std::vector<Color> colours = Colours(name);
  return colours.empty() ? fallback : colours[0];
}

std::vector<Color> Element::Colours(std::string_view name) const {
  constexpr size_t kOpaqueLength = 7, kAlphaLength = 9;
  std::vector<Color> colours;
  for (std::string word : Words(name)) {
    // An opaque colour gets full alpha and then takes the same path: "#ff8000" becomes
    // "#ff8000ff", whose upper 24 bits are the colour and whose low byte 255 gives alpha 1. A bad
    // word adds no entry, so later colours move up.
    if (word.size() == kOpaqueLength) word += "ff";
    unsigned rgba = 0;
    if (word.size() == kAlphaLength && word[0] == '#' && ParseWhole(std::string_view(word).substr(1), rgba, 16)) {
      colours.push_back(Color::Hex(rgba >> 8).WithAlpha((rgba & 255) / 255.f));
    } else {
      Report(fmt::format("{}: \"{}\" is not a colour", name, Text(name)));
    }
  }
  return colours;
}

int Element::Choice(std::string_view name, std::initializer_list<std::string_view> choices, int fallback) const {
  if (!Has(name)) return fallback;
  const auto* found = std::ranges::find(choices, Text(name));
  if (found != choices.end()) return static_cast<int>(found - choices.begin());
  Report(fmt::format("{}: \"{}\" is none of {}", name, Text(name), fmt::join(choices, ", ")));
  return fallback;
}

void Element::Report(std::string_view problem) const {
  ReportAssetProblem(fmt::format("{}:{}: {}: {}", file, line, Text("name", kind), problem));
}

void Element::ReportUnread() const {
  for (const Attribute& attribute : attributes) {
    // The flag is set while it is tested, so a second call does not repeat the message. Children
    // are not visited.
    if (!std::exchange(attribute.read, true)) Report("unknown attribute " + attribute.name);
  }
}

void ReportAssetProblem(std::string_view problem) { Log::Error("asset problem: {}", problem); }

}  // namespace km
