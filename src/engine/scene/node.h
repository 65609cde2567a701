#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace km {

class Component;
struct Element;

/// One place in the scene tree: a name, a transform, components and children. A node owns both; everyone else holds a
/// `Ref`.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  /// The one component here that the presenter lays out and draws, which enters itself: it saves a search every frame.
  Component* visual = nullptr;

  /// A new, empty node; without a parent it stands at the top level of the scene.
  static Node* Create(std::string name, Node* parent = nullptr);
  /// A new tree made from a template (`Resources::LoadTemplate`). Its components are awake when this returns.
  static Node* Instantiate(const Element& source, Node* parent = nullptr);
  /// A fresh instance of the template element that this node was made from.
  Node* Clone(Node* parent) const;
  /// Destroys the node, its components and its children at the end of the frame.
  void Destroy();
  bool IsBeingDestroyed() const;
  ~Node() override;

  // Activity. Deactivating a node ends the routines of every component in and below it.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Active together with all its ancestors.
  bool IsActive() const { return _active; }

  // The tree. Lookups see inactive nodes too.
  /// Null at the top level.
  Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// With `keepWorld` the node stays where and as large as it is on screen; without, it keeps its local values.
  void SetParent(Node* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node* ChildAt(int index) const { return _children.at(index).get(); }
  /// The node at a path such as "popup/Title" or "../Label"; null when there is none.
  Node* Find(std::string_view path) const;
  /// The first node of that name in or below this one, depth first.
  Node* FindDeep(std::string_view wanted) const;
  /// `Find` for a node that must exist: throws, naming both nodes, when it does not.
  Node* Child(std::string_view path) const;
  /// The component of a node that must exist and have one.
  template <class T>
  T* Child(std::string_view path) const {
    Node* child = Child(path);
    T* component = child->Get<T>();
    if (!component) child->ThrowMissing(typeid(T));
    return component;
  }
  bool IsBelow(const Node& ancestor) const;
  /// The names from the top level down, joined by slashes.
  std::string Path() const;

  // Layers choose the camera (see `Camera`). A new node takes its parent's, or "UI".
  int Layer() const { return _layer; }
  /// Sets the layer of this node and of all below it.
  void SetLayer(int layer);
  /// The number of a layer; a new name gets the next free one.
  static int LayerNamed(std::string_view layerName);

  // Components.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }
  Component* Add(std::unique_ptr<Component> component);
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* found = Get<T>();
    return found ? found : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  /// The first in or below this node, depth first.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The transform. Local values below an interface root are interface units; world values are world units.
  const Vec3& LocalPosition() const { return _position; }
  const Vec3& LocalScale() const { return _scale; }
  const Quat& LocalRotation() const { return _rotation; }
  void SetLocalPosition(Vec3 position);
  void SetLocalScale(Vec3 scale);
  void SetLocalRotation(Quat rotation);
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 LocalToWorld(Vec3 point) const;
  Vec3 WorldToLocal(Vec3 point) const;
  const glm::mat4& WorldMatrix() const;
  /// From this node's space to its parent's.
  glm::mat4 LocalMatrix() const;

 private:
  friend class Scenes;
  friend class TreeBuilder;

  Node() = default;
  Node* Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component* Attach(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow() const;
  void RefreshActivity();
  void InheritActivity(std::vector<Component*>& changed);
  void InvalidateWorld();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  const Element* _source = nullptr;
  Vec3 _position{0}, _scale{1};
  Quat _rotation = kNoRotation;
  mutable glm::mat4 _world{1};
  mutable bool _worldStale = true;
  int _layer = 0;
  bool _activeSelf = true, _active = true, _doomed = false, _kept = false;
};

}  // namespace km
