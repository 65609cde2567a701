#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace km {

/// The loaded scene and the nodes kept from earlier ones.
class Scenes {
 public:
  /// Replaces the scene with "Scenes/<name>" at the end of the frame. Throws `AssetError` when the file is unusable.
  static void Load(const std::string& name);
  static bool IsLoading();
  static const std::string& ActiveName();
  /// Lets the top-level node that `node` belongs to survive scene changes.
  static void Keep(Node& node);
  static bool IsKept(const Node& node);

  /// The parent of all top-level nodes.
  static Node& Root();
  /// The first node of that name anywhere, inactive ones too; "Name/below/it" goes on by path. Null when there is none.
  static Node* Find(std::string_view path);
  template <class T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  static void Enlist(Component& component);
  static void Doom(Node& node);
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void Broadcast(const std::function<void(Component&)>& message);
  static void DestroyDoomed();
  static void FinishLoad();
  static void DestroyAll();
};

}  // namespace km
