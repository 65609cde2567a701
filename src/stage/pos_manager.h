#pragma once

#include "core/singleton.h"

namespace km {

/// Lays the main scene out for the screen in use: with or without the banner, with or without a notch.
class PosManager : public SingletonBase<PosManager> {
 public:
  /// Applies the layout that is in force now, and shows or hides the banner to match. May be called at any time.
  void PosInit();

 private:
  void Init();
  Routine ResetWidget();

  Ref<Node> _root, _fireWork;
};

}  // namespace km
