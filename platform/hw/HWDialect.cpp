/*
 * Registers the types, attributes and operations of the dialect, and turns folded integer
 * attributes back into constant operations.
 */
#include "tavrin/hw/HWOps.h"

using namespace mlir;
using namespace tavrin::hw;

#include "tavrin/hw/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "tavrin/hw/HWOps.cpp.inc"
      >();
}

Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  auto integer = dyn_cast<IntegerAttr>(value);
  // `index` is no `IntegerType` and has no fixed width for `ConstantOp::build` to resize to. A
  // null result means that no constant can be made.
  if (!integer || !isa<IntegerType>(type))
    return nullptr;
  return ConstantOp::create(builder, loc, type, integer);
}
