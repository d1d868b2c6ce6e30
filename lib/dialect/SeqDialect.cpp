/*
 * Registers the types, attributes and operations of the dialect and turns folded attributes back
 * into constant operations.
 */
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin::seq;

#include "tavrin/seq/SeqDialect.cpp.inc"

void SeqDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "tavrin/seq/SeqOps.cpp.inc"
      >();
}

// A `BoolAttr` is an `IntegerAttr`, so a fold to true on `i1` becomes an `hw.constant`. Null makes
// MLIR give up the fold.
Operation *SeqDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                           Type type, Location loc) {
  if (auto integer = dyn_cast<IntegerAttr>(value);
      integer && isa<IntegerType>(type))
    return hw::ConstantOp::create(builder, loc, type, integer);
  if (auto level = dyn_cast<ClockConstAttr>(value);
      level && isa<ClockType>(type))
    return ConstClockOp::create(builder, loc, level);
  return nullptr;
}
