#pragma once

namespace km {

/// A tally of boosters received as gifts. The operations add, and stop at the limits of an int.
struct CRecieveItem {
  int _hint = 0;
  int _shuffle = 0;
  int _undo = 0;
  int _magic = 0;

  void SetHint(int count);
  void SetShuffle(int count);
  void SetUndo(int count);
  void SetMagic(int count);

  bool operator==(const CRecieveItem&) const = default;
};

}  // namespace km
