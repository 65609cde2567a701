/*
 * Keeps a counted record for each object, which outlives it until the last share is released.
 */
#include "engine/ref.h"

#include <stdexcept>

namespace km {

void Lifeline::Release() {
  if (--_record->holders == 0) delete _record;
}

Object::Object() { _life._record = new Lifeline::Record; }

Object::~Object() { Expire(); }

void Object::Expire() { _life._record->alive = false; }

void ThrowEmptyRef() { throw std::logic_error("an empty handle was followed"); }

}  // namespace km
