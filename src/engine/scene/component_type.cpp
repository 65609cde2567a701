/*
 * Resolves the handler names that scene files use and calls what is registered under them.
 * Registration fills two shared lists; `CallHandler` searches the handler list by name and tries
 * it against the components of one node after another. A node's `click` attribute comes in through
 * `ClickHandlers`, which checks the names on loading and calls them in order on each click.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/scenes.h"

namespace km {
namespace {

// Without a dot the name matches handlers of every type; "UIPopupPause.ClickRetry" needs both
// halves to match.
bool IsNamed(const Registry::Handler& handler, std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == name.npos) return handler.name == name;
  return handler.type == name.substr(0, dot) && handler.name == name.substr(dot + 1);
}

/// Calls the handler on the first component of the node that has one of that name.
bool CallOn(const Node& node, std::string_view name) {
  // Handlers are the outer loop, so with two matches on one node the handler registered first
  // wins, not the component added first.
  for (const Registry::Handler& handler : Registry::Handlers()) {
    if (!handler.accepts || !IsNamed(handler, name)) continue;
    for (const auto& component : node.Components()) {
      if (!handler.accepts(*component)) continue;
      handler.call(component.get());
      return true;
    }
  }
  return false;
}

bool CallBelow(const Node& node, std::string_view name) {
  if (!node.Components().empty() && CallOn(node, name)) return true;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (CallBelow(*node.ChildAt(i), name)) return true;
  }
  return false;
}

/// What the attribute `click` puts on a node.
class ClickHandlers : public Component {
 public:
  void Load(const Element& element) override {
    _names = element.Words("click");
    for (const std::string& name : _names) {
      // A name that fails here is logged but stays in the list.
      if (!Registry::HasHandler(name)) element.Report("unknown handler " + name);
    }
  }

  void OnClick() override {
    for (const std::string& name : _names) Registry::CallHandler(name, GetNode());
  }

 private:
  std::vector<std::string> _names;
};

const auto kType = ComponentType<ClickHandlers>("ClickHandlers", "click");

}  // namespace

std::vector<Registry::Type>& Registry::Types() {
  // Created on first use, so constants in other sources can register before `main` in whatever
  // order they are initialised.
  static std::vector<Type> types;
  return types;
}

std::vector<Registry::Handler>& Registry::Handlers() {
  static std::vector<Handler> handlers;
  return handlers;
}

bool Registry::HasHandler(std::string_view name) {
  return std::ranges::any_of(Handlers(), [name](const Handler& handler) { return IsNamed(handler, name); });
}

void Registry::CallHandler(std::string_view name, Node& from) {
  for (const Node* node = &from; node; node = node->Parent()) {
    if (CallOn(*node, name)) return;
  }
  // Handlers without a component come after the ancestors, so a component above `from` takes
  // precedence.
  for (const Handler& handler : Handlers()) {
    if (!handler.accepts && IsNamed(handler, name)) return handler.call(nullptr);
  }
  if (!CallBelow(Scenes::Root(), name)) ReportAssetProblem(from.Path() + ": no component takes " + std::string(name));
}

}  // namespace km
