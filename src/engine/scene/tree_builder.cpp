/*
 * Builds nodes and components from elements in separate passes. AddNode walks the tree depth
 * first, creates each node, attaches its components and notes them with their elements; Finish
 * then loads, wakes and starts them in that order. Each build has its own builder, so a build
 * begun inside a hook does not disturb the lists being walked. Nodes and lists hold pointers to
 * the elements, which must therefore outlive the build.
 */
#include "engine/scene/tree_builder.h"

#include <cctype>

#include "engine/scene/component_type.h"

namespace km {
namespace {

// A capital marks a component: "Animation" is one, "node" is not. The cast is needed because
// isupper is undefined for negative values.
bool IsComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.kind[0])) != 0; }

// The member pointer selects which of a type's names is compared, the full or the short one.
const Registry::Type* FindType(std::string Registry::Type::*key, std::string_view name) {
  const auto found = std::ranges::find(Registry::Types(), name, key);
  return found == Registry::Types().end() ? nullptr : &*found;
}

}  // namespace

Node* Node::Instantiate(const Element& source, Node* parent) { return TreeBuilder::BuildTemplate(source, parent); }

Node* TreeBuilder::BuildTemplate(const Element& element, Node* parent) {
  TreeBuilder builder;
  Node* node = builder.AddNode(element, parent);
  builder.Finish();
  return node;
}

// The scene element itself makes no node. Its children share one Finish, so hooks in one top-level
// tree find the others complete.
void TreeBuilder::BuildScene(const Element& scene) {
  TreeBuilder builder;
  for (const Element& child : scene.children) builder.AddNode(child, nullptr);
  builder.Finish();
}

Node* TreeBuilder::AddNode(const Element& element, Node* parent) {
  Node* node = Node::Create(element.Text("name", element.kind), parent);
  node->_source = &element;
  node->tag = element.Text("tag");
  if (element.Has("layer")) node->SetLayer(Node::LayerNamed(element.Text("layer")));
  node->SetActive(element.Bool("active", true));
  node->SetLocalPosition(element.Point("at"));
  const Vec2 scale = element.Pair("scale", Vec2(1));
  // An even scale covers depth too, while an uneven one leaves it at 1: (2, 2) gives (2, 2, 2) and
  // (2, 3) gives (2, 3, 1).
  node->SetLocalScale({scale, scale.x == scale.y ? scale.x : 1});
  node->SetLocalRotation(Euler(0, element.Float("turn"), element.Float("rotation")));

  _elements.push_back(&element);
  AddImpliedComponents(*node, element);
  for (const std::string& typeName : element.Words("components")) AddComponent(*node, typeName, element);
  for (const Element& child : element.children) {
    if (!IsComponent(child)) continue;
    _elements.push_back(&child);
    AddComponent(*node, child.kind, child);
  }
  // Child nodes wait until this node's components are attached, so a parent's components are
  // loaded and woken before those of its children.
  for (const Element& child : element.children) {
    if (!IsComponent(child)) AddNode(child, node);
  }
  return node;
}

// Adds the component named by the kind, then those named by attributes. An attribute that names no
// type is not reported here, as it may be a plain property that some component reads in Load.
void TreeBuilder::AddImpliedComponents(Node& node, const Element& element) {
  const auto add = [&](std::string_view shortName) {
    const Registry::Type* type = FindType(&Registry::Type::shortName, shortName);
    if (type) _components.emplace_back(node.Attach(type->make()), &element);
    return type != nullptr;
  };
  if (element.kind != "node" && !add(element.kind)) element.Report("unknown kind of node");
  for (const Element::Attribute& attribute : element.attributes) {
    // Skips the attribute named like the kind, whose component is already there.
    if (attribute.name != element.kind) add(attribute.name);
  }
  if (element.Has("click") && !element.Has("collider")) add("collider");
}

void TreeBuilder::AddComponent(Node& node, std::string_view typeName, const Element& element) {
  if (const Registry::Type* type = FindType(&Registry::Type::name, typeName)) {
    _components.emplace_back(node.Attach(type->make()), &element);
  } else {
    element.Report("unknown component " + std::string(typeName));
  }
}

void TreeBuilder::Finish() {
  for (const auto& [component, element] : _components) {
    // Only a component written as an element of its own has its own "enabled"; an implied one
    // shares the node's element.
    if (IsComponent(*element)) component->SetEnabled(element->Bool("enabled", true));
    component->Load(*element);
  }
  // Must follow all loads, since several components can read from one element.
  for (const Element* element : _elements) element->ReportUnread();
  for (const auto& [component, element] : _components) component->Wake();
  for (const auto& [component, element] : _components) component->RefreshRunning();
}

}  // namespace km
