/*
 * Turns XML assets into element trees with their styles, includes and parameters resolved. Load
 * copies a parsed source and expands the copy from the root down: parameters, styles, include,
 * parameters again, then the children. Read fills a cache of raw sources, with each file's styles
 * split off, and Load fills a second one of expanded trees. Raw sources must stay unexpanded,
 * because the same template can be included again with other parameters. Both caches are maps,
 * whose entries stay in place when others are added, so pointers to them stay good.
 */
#include "engine/scene/template_library.h"

#include <fmt/format.h>

#include <span>

#include "engine/resources.h"

namespace km {
namespace {

// Nested children, styles and includes all add to the same depth, so a deeply nested tree uses
// this up as well as a cycle does.
constexpr int kMaxDepth = 64;
constexpr std::string_view kExtension = ".xml";
constexpr std::string_view kParameterPrefix = "with-";

// A cycle is found by its depth alone: level 64 still passes, level 65 throws.
void CheckDepth(const Element& element, int depth) {
  if (depth > kMaxDepth) {
    throw AssetError(fmt::format("{}:{}: a template or style contains itself", element.file, element.line));
  }
}

/// Removes an attribute and gives its value.
std::string Take(Element& element, std::string_view name) {
  // Copied out first, because the erase destroys the attribute.
  std::string value = element.Text(name);
  std::erase_if(element.attributes, [name](const Element::Attribute& attribute) { return attribute.name == name; });
  return value;
}

// Gathers the styles of a whole file at any depth into one map. It does not look inside a style,
// and a later style replaces an earlier one of the same name.
void ExtractStyles(Element& element, std::map<std::string, Element>& styles) {
  for (Element& child : element.children) {
    if (child.kind != "style") {
      ExtractStyles(child, styles);
      continue;
    }
    // A style may hold more than one of its users needs.
    for (Element::Attribute& attribute : child.attributes) attribute.read = true;
    // The name must go, or Inherit would hand it to each nameless user of the style.
    const std::string name = Take(child, "name");
    styles[name] = child;
  }
  // Erased after the loop, since erasing inside it would invalidate its iterators.
  std::erase_if(element.children, [](const Element& child) { return child.kind == "style"; });
}

/// Puts `base` under `element`: attributes that it lacks, and children before its own. Children of one name become one.
void Inherit(Element& element, const Element& base) {
  // The element's own value wins: a base with width 10 and height 5 under an element with width 20
  // gives width 20 and height 5.
  for (const Element::Attribute& attribute : base.attributes) {
    if (!element.Has(attribute.name)) element.attributes.push_back(attribute);
  }
  std::vector<Element> children = base.children;
  for (Element& child : element.children) {
    // Only the base's part is searched, so two own children of one name stay apart. The span is
    // made anew each turn, because push_back may move the vector.
    const auto inherited = std::span(children).first(base.children.size());
    const auto namesake = std::ranges::find_if(
        inherited, [&](const Element& other) { return child.Has("name") && other.Text("name") == child.Text("name"); });
    if (namesake == inherited.end()) {
      children.push_back(std::move(child));
    } else {
      // The merged child takes the base child's place: base children a, b and own children b, c
      // give a, b, c.
      Inherit(child, *namesake);
      *namesake = std::move(child);
    }
  }
  element.children = std::move(children);
}

/// Replaces the parameters in the element's values, after taking in those that it sets itself.
template <class Parameters>
void Substitute(Element& element, Parameters& parameters) {
  // The search goes on behind the inserted value, so a value that contains its own name cannot
  // loop. The map runs in descending order, which puts "$size2" before "$size" and keeps the
  // shorter name from eating into the longer one.
  const auto replace = [&parameters](std::string& text) {
    for (const auto& [name, value] : parameters) {
      for (size_t at = text.find(name); at != text.npos; at = text.find(name, at + value.size())) {
        text.replace(at, name.size(), value);
      }
    }
  };
  for (Element::Attribute& attribute : element.attributes) {
    if (!attribute.name.starts_with(kParameterPrefix)) continue;
    // Replaced before it is stored, so that with-title="$name" passes on the outer value of
    // "$name".
    replace(attribute.value);
    parameters["$" + attribute.name.substr(kParameterPrefix.size())] = attribute.value;
    attribute.read = true;
  }
  for (Element::Attribute& attribute : element.attributes) replace(attribute.value);
}

}  // namespace

// The tree enters the cache only after Expand has succeeded, so an exception leaves no
// half-expanded entry. A missing file is not remembered and is looked up again on the next call.
const Element* TemplateLibrary::Load(const std::string& path) {
  if (const auto known = _expanded.find(path); known != _expanded.end()) return &known->second;
  const Source* source = Read(path);
  if (!source) return nullptr;
  Element root = source->root;
  Expand(root, {}, 0);
  return &(_expanded[path] = std::move(root));
}

const TemplateLibrary::Source* TemplateLibrary::Read(const std::string& path) {
  // The key includes the extension, because FindStyle looks sources up by the file name that their
  // elements carry.
  const std::string file = path + std::string(kExtension);
  if (const auto known = _sources.find(file); known != _sources.end()) return &known->second;
  const std::optional<std::string> xml = Resources::LoadText(file);
  if (!xml) return nullptr;
  Source source{Element::Parse(*xml, file)};
  ExtractStyles(source.root, source.styles);
  return &(_sources[file] = std::move(source));
}

// Styles of the user's own file come before the shared ones, of which the first file in the
// listing wins. The listing is made once, when a name is first not found locally.
const Element* TemplateLibrary::FindStyle(const std::string& name, const Element& user) {
  const auto in = [&name](const Source* source) -> const Element* {
    return source && source->styles.contains(name) ? &source->styles.at(name) : nullptr;
  };
  if (const Element* local = in(&_sources.at(user.file))) return local;
  if (!_styleFiles) _styleFiles = Resources::List("Styles");
  for (const std::string& path : *_styleFiles) {
    if (const Element* shared = in(Read(path))) return shared;
  }
  return nullptr;
}

// The parameters come by value, so what an element sets reaches its descendants but not its
// siblings.
void TemplateLibrary::Expand(Element& element, Parameters parameters, int depth) {
  CheckDepth(element, depth);
  // This pass lets style names and template paths be parameters. The second one, below, fills in
  // the attributes that styles and the template have brought along.
  Substitute(element, parameters);
  ApplyStyles(element, depth);
  Include(element, depth);
  Substitute(element, parameters);
  for (Element& child : element.children) Expand(child, parameters, depth + 1);
}

void TemplateLibrary::Include(Element& element, int depth) {
  if (element.kind != "include") return;
  CheckDepth(element, depth);
  const std::string path = Take(element, "template");
  const Source* source = Read(path);
  // With an unknown template the element stays a plain node; otherwise the template's kind
  // replaces this one below.
  element.kind = "node";
  if (!source) return element.Report("unknown template " + path);

  Element included = source->root;
  Parameters own;
  Substitute(element, own);
  // ApplyStyles is about to consume the root's style attribute, so a parameter there must be
  // filled in now: with-look="Big" turns style="$look" into style="Big". Only a value that is the
  // parameter as a whole is replaced.
  for (Element::Attribute& attribute : included.attributes) {
    if (attribute.name == "style" && own.contains(attribute.value)) attribute.value = own[attribute.value];
  }
  // Done before the merge, because FindStyle searches the file of the element it gets, and here
  // that must be the template's.
  ApplyStyles(included, depth + 1);
  // The template's root may be an include itself; it is resolved first, so that its final kind can
  // be taken over.
  Include(included, depth + 1);
  element.kind = included.kind;
  Inherit(element, included);
}

// Inherit only adds what is missing, so the names are applied from last to first: with style="A
// B", B goes in first and wins over A.
void TemplateLibrary::ApplyStyles(Element& element, int depth) {
  CheckDepth(element, depth);
  std::vector<std::string> names = element.Words("style");
  // Removed so that a style built on other styles does not pass this attribute on to its users.
  Take(element, "style");
  std::ranges::reverse(names);
  for (const std::string& name : names) {
    const Element* found = FindStyle(name, element);
    if (!found) {
      element.Report("unknown style " + name);
      continue;
    }
    // A copy, because resolving the style's own styles would change the cached one.
    Element style = *found;
    ApplyStyles(style, depth + 1);
    Inherit(element, style);
  }
}

}  // namespace km
