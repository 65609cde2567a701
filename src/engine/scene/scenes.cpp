/*
 * Holds the current scene and takes its nodes and components from start to destruction. `Load`
 * only notes the next scene, and `FinishLoad` later clears out the old one and builds the new.
 * Enlisted components wait in `starting` until `RunStarts` moves them to both update lists; doomed
 * nodes wait until `DestroyDoomed`. The lists hold `Ref`s, and each pass skips entries that have
 * become null.
 */
#include "engine/scene/scenes.h"

#include "engine/engine_local.h"
#include "engine/resources.h"
#include "engine/scene/element.h"
#include "engine/scene/tree_builder.h"

namespace km {
namespace {

struct SceneState {
  std::unique_ptr<Node> root;
  std::string activeName, nextName;
  const Element* next = nullptr;
  std::vector<Ref<Component>> starting, updating, lateUpdating;
  std::vector<Ref<Node>> doomed;
};
EngineLocal<SceneState> state;

}  // namespace

void Scenes::Load(const std::string& name) {
  // Overwrites a load that is still pending, even when the new name is not found.
  state->next = Resources::LoadTemplate("Scenes/" + name);
  if (!state->next) throw AssetError("there is no scene \"" + name + "\" in " + Resources::Folder().string());
  state->nextName = name;
}

// The mark sits on the top-level node, so a whole tree is kept or goes together.
bool Scenes::IsKept(const Node& node) {
  const Node* top = &node;
  while (top->Parent()) top = top->Parent();
  return top->_kept;
}

bool Scenes::IsLoading() { return state->next != nullptr; }

const std::string& Scenes::ActiveName() { return state->activeName; }

void Scenes::Keep(Node& node) {
  Node* top = &node;
  while (top->Parent()) top = top->Parent();
  top->_kept = true;
}

Node& Scenes::Root() {
  if (!state->root) state->root.reset(new Node);
  return *state->root;
}

Node* Scenes::Find(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  const auto search = [&](const auto& self, const Node& node) -> Node* {
    for (const auto& child : node._children) {
      // The first name may match at any depth, and the whole path is then resolved from that
      // node's parent. If it fails there, the search goes on deeper and then to the next sibling.
      Node* found = child->name == first ? node.Find(path) : nullptr;
      if (found || (found = self(self, *child))) return found;
    }
    return nullptr;
  };
  return search(search, Root());
}

void Scenes::Enlist(Component& component) { state->starting.emplace_back(&component); }

void Scenes::Doom(Node& node) { state->doomed.emplace_back(&node); }

void Scenes::RunStarts() {
  // Goes by index because `Start` may enlist more components; they are started in this same pass.
  for (size_t i = 0; i < state->starting.size(); ++i) {
    Component* component = state->starting[i];
    // A component that is not running leaves the list without being marked as started. The mark
    // also keeps a duplicate entry from starting twice.
    if (!component || !component->_running || std::exchange(component->_started, true)) continue;
    state->updating.emplace_back(component);
    state->lateUpdating.emplace_back(component);
    component->Start();
  }
  state->starting.clear();
}

void Scenes::RunUpdates() {
  // `Enlist` fills only `starting`, so components made during an update do not grow this list
  // under the loop.
  for (Component* component : state->updating) {
    if (component && component->_running) component->Update();
  }
  std::erase_if(state->updating, [](const Ref<Component>& component) { return !component || !component->_updates; });
}

void Scenes::RunLateUpdates() {
  for (Component* component : state->lateUpdating) {
    if (component && component->_running) component->LateUpdate();
  }
  std::erase_if(state->lateUpdating,
                [](const Ref<Component>& component) { return !component || !component->_lateUpdates; });
}

void Scenes::Broadcast(const std::function<void(Component&)>& message) {
  for (Component* component : Root().ComponentsBelow()) {
    // Tested just before each call, so a node switched off by an earlier message is passed over.
    if (component->GetNode().IsActive()) message(*component);
  }
}

void Scenes::DestroyDoomed() {
  // `OnDestroy` may doom further nodes, which are appended and handled in this pass. A node
  // deleted along with its ancestor shows up as null.
  for (size_t i = 0; i < state->doomed.size(); ++i) {
    Node* node = state->doomed[i];
    if (!node) continue;
    node->SetActive(false);
    for (Component* component : node->ComponentsBelow()) component->OnDestroy();
    // A hook may have woken the node and started a routine on it.
    node->SetActive(false);
    // The returned owner is dropped, which deletes the node and all below it.
    node->Detach();
  }
  state->doomed.clear();
}

void Scenes::FinishLoad() {
  if (!state->next) return;
  for (const auto& node : Root()._children) {
    if (!node->_kept) node->Destroy();
  }
  DestroyDoomed();
  // Set before building, so components woken by the build see the new name. `next` is cleared
  // before the build as well, so `IsLoading` is already false there.
  state->activeName = state->nextName;
  TreeBuilder::BuildScene(*std::exchange(state->next, nullptr));
}

void Scenes::DestroyAll() {
  // The kept nodes go last: the others' hooks may still need them.
  for (const bool kept : {false, true}) {
    for (const auto& node : Root()._children) {
      if (kept || !node->_kept) node->Destroy();
    }
    DestroyDoomed();
  }
  // Removes nodes that the hooks created during the last pass.
  Root()._children.clear();
}

}  // namespace km
