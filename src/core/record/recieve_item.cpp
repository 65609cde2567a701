/*
 * Adds gifts to the tally with saturation, because plain int addition past the limit would be
 * undefined behaviour.
 */
#include "core/record/recieve_item.h"

#include "core/saturate.h"

namespace km {

void CRecieveItem::SetHint(int count) { AddSaturating(_hint, count); }
void CRecieveItem::SetShuffle(int count) { AddSaturating(_shuffle, count); }
void CRecieveItem::SetUndo(int count) { AddSaturating(_undo, count); }
void CRecieveItem::SetMagic(int count) { AddSaturating(_magic, count); }

}  // namespace km
