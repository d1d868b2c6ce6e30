/*
 * Compiles the generated clock operations and gives clock gates no target result.
 */
#include "tavrin/seq/SeqOps.h"

using namespace tavrin::seq;

#define GET_OP_CLASSES
#include "tavrin/seq/SeqClockOps.cpp.inc"

std::optional<size_t> ClockGateOp::getTargetResultIndex() {
  return std::nullopt;
}
