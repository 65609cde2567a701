#pragma once

#include "engine/scene/component.h"

namespace km {

struct UIListItem;

/// Leads from a row's node back to its item.
class cUIScrollListBase : public Component {
 public:
  UIListItem* ListItem = nullptr;
};

struct ListItemBase {
  ListItemBase* Prev = nullptr;
  ListItemBase* Next = nullptr;
};

/// A link in a list of rows: which entry it shows, and on which node.
struct UIListItem : ListItemBase {
  int Index = -1;
  Ref<Node> Target;

  void SetIndex(int index) {
    if (index == Index) return;
    Index = index;
    if (Target) Target->GetOrAdd<cUIScrollListBase>()->ListItem = this;
  }
};

}  // namespace km
