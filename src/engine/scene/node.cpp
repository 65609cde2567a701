/*
 * Implements the scene tree: who owns whom, what is active and where things are. A node owns its
 * children and components, and `_parent` is a plain pointer back, so `Adopt` and `Detach` change
 * both ends of the link. Activity and layers are pushed down when they change. World matrices are
 * only marked stale on the way down and rebuilt when somebody asks. `Destroy` merely queues the
 * node with `Scenes`, so pointers to it hold until the queue is worked off.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/engine_local.h"
#include "engine/scene/scenes.h"

namespace km {
namespace {

constexpr size_t kMaxLayers = 32;

struct LayerNames {
  // "UI" has number 0, which is also the `_layer` that the root starts with and hands down.
  std::vector<std::string> names{"UI"};
};
EngineLocal<LayerNames> layers;

/// What a node must be scaled by to have `wanted` below a parent of that scale. A flat parent leaves it as it is.
float ScaleBelow(float parent, float wanted, float present) { return parent == 0 ? present : wanted / parent; }

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  if (!parent) parent = &Scenes::Root();
  std::unique_ptr<Node> node(new Node);
  node->name = std::move(name);
  node->_layer = parent->_layer;
  // Below an inactive parent the new node starts inactive, but its own flag stays true, so it
  // becomes active along with the parent.
  node->_active = parent->_active;
  return parent->Adopt(std::move(node));
}

Node* Node::Clone(Node* parent) const {
  // `Create` sets no source, so its nodes cannot be cloned. Changes made to this node since it was
  // built are not carried over.
  if (!_source) throw std::logic_error(Path() + " was not made from a template");
  return Instantiate(*_source, parent);
}

void Node::Destroy() {
  // The flag keeps a node from being queued twice.
  if (!std::exchange(_doomed, true)) Scenes::Doom(*this);
}

bool Node::IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }

Node::~Node() { Expire(); }

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  // The flags of the whole subtree are settled before any component is told, so none of them sees
  // a half-switched tree.
  std::vector<Component*> changed;
  InheritActivity(changed);
  if (!_active) {
    for (Component* component : changed) component->StopAllRoutines();
  }
  for (Component* component : changed) component->RefreshRunning();
}

void Node::InheritActivity(std::vector<Component*>& changed) {
  const bool active = _activeSelf && (!_parent || _parent->_active);
  // If this node's effective state stays the same, so does everything below it. A child that is
  // switched off itself stops the walk when its parent changes.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->InheritActivity(changed);
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!parent) parent = &Scenes::Root();
  if (parent == _parent) return;
  // Checked before anything moves: a node hung below itself would own itself and be cut off from
  // the root.
  if (parent == this || parent->IsBelow(*this)) throw std::logic_error(Path() + " cannot go below itself");

  // World values depend on the old parent, so they are read before `Detach`.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  parent->Adopt(Detach());
  InvalidateWorld();
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = parent->WorldScale();
    // World scale 2 below a parent of scale 4 needs local scale 0.5. Writing `_scale` directly is
    // enough, because `SetPosition` has marked the matrix stale and nothing in between rebuilds
    // it.
    for (int axis = 0; axis < 3; ++axis) _scale[axis] = ScaleBelow(above[axis], scale[axis], _scale[axis]);
  }
  RefreshActivity();
}

// Only links the child in, at the end of the list; activity and the world matrix are left to the
// caller.
Node* Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  return _children.emplace_back(std::move(child)).get();
}

std::unique_ptr<Node> Node::Detach() {
  // The node must have a parent. The caller receives ownership, and dropping the result deletes
  // the whole subtree.
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
  if (first == ".") return Find(rest);
  // Uses `_parent` and not `Parent()`, so "../Other" also works between nodes at the top level.
  if (first == "..") return _parent ? _parent->Find(rest) : nullptr;
  for (const auto& child : _children) {
    // If the rest of the path fails below one child, the next child of the same name is tried:
    // "row/Icon" finds the icon in the second "row" when the first has none.
    if (Node* found = child->name == first ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

Node* Node::FindDeep(std::string_view wanted) const {
  if (name == wanted) return const_cast<Node*>(this);
  for (const auto& child : _children) {
    if (Node* found = child->FindDeep(wanted)) return found;
  }
  return nullptr;
}

Node* Node::Child(std::string_view path) const {
  Node* child = Find(path);
  if (!child) throw std::runtime_error(fmt::format("{} has no child \"{}\"", Path(), path));
  return child;
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with `malloc`, hence `std::free`. If demangling fails, the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> typeName(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  throw std::runtime_error(fmt::format("{} has no {}", Path(), typeName ? typeName.get() : type.name()));
}

bool Node::IsBelow(const Node& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

// `Parent()` hides the root, so the root's name is not part of the path.
std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Node::SetLayer(int layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayer(layer);
}

int Node::LayerNamed(std::string_view layerName) {
  std::vector<std::string>& names = layers->names;
  // An unknown name gets the index just past the end, which is its new number: the first one after
  // "UI" gets 1. With 32 names taken, known ones still resolve and a new one throws.
  const size_t layer = std::ranges::find(names, layerName) - names.begin();
  if (layer == kMaxLayers) throw std::length_error("too many layers");
  if (layer == names.size()) names.emplace_back(layerName);
  return static_cast<int>(layer);
}

// Links the component without waking it; `Add` does both, in that order, so the component already
// has its node in `Wake`.
Component* Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  return _components.emplace_back(std::move(component)).get();
}

Component* Node::Add(std::unique_ptr<Component> component) {
  Component* added = Attach(std::move(component));
  added->Wake();
  added->RefreshRunning();
  return added;
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> all;
  const auto collect = [&all](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) all.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

void Node::SetLocalPosition(Vec3 position) {
  _position = position;
  InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
  _scale = scale;
  InvalidateWorld();
}

void Node::SetLocalRotation(Quat rotation) {
  _rotation = rotation;
  InvalidateWorld();
}

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

// Multiplies axis by axis and leaves out the rotations in between.
Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  // Solves parent * local = wanted for local. Normalising keeps rounding errors from building up
  // in the quaternion.
  SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Node::LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }

Vec3 Node::WorldToLocal(Vec3 point) const {
  // Undoes the transforms from the outermost ancestor inwards: offset, then rotation, then scale.
  // With position 10, scale 2 and no rotation, 16 becomes (16 - 10) / 2 = 3. An axis of scale 0
  // gives 0 instead of a division by zero.
  Vec3 local = glm::inverse(_rotation) * ((_parent ? _parent->WorldToLocal(point) : point) - _position);
  for (int axis = 0; axis < 3; ++axis) local[axis] = ScaleBelow(_scale[axis], local[axis], 0);
  return local;
}

const glm::mat4& Node::WorldMatrix() const {
  // Asking the parent first refreshes all ancestors, so a fresh node never has a stale one above
  // it. `InvalidateWorld` relies on this when it stops early.
  if (std::exchange(_worldStale, false)) _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  return _world;
}

glm::mat4 Node::LocalMatrix() const {
  glm::mat4 local = glm::mat4_cast(_rotation);
  // Scaling the columns of the rotation applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vec4(_position, 1);
  return local;
}

void Node::InvalidateWorld() {
  // Below a stale node all are stale already.
  if (std::exchange(_worldStale, true)) return;
  for (const auto& child : _children) child->InvalidateWorld();
}

}  // namespace km
