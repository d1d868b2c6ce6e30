/*
 * Types the results of the read and read-write ports and checks the masks of the write and
 * read-write ports. Both jobs start from the memory type: result inference takes it from the first
 * operand, and the verifiers take it from the port. Each job has one shared helper, so the
 * read-write port, which uses both, follows the same rules as the other two.
 */
#include "dialect/Widths.h"
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin::seq;

static LogicalResult inferDataType(std::optional<Location> loc,
                                   ValueRange operands,
                                   SmallVectorImpl<Type> &types) {
  types.resize(1);
  // Calling `front()` on an empty range is invalid, hence the test first. No operands and a first
  // operand of another type both end in a failure without a message.
  auto memory = operands.empty()
                    ? FirMemType()
                    : dyn_cast<FirMemType>(operands.front().getType());
  if (!memory)
    return failure();
  types[0] = memory.getDataType();
  // The data type is null when the width is too large for an integer type. The message appears
  // only if a location was given, but the result is a failure either way.
  if (!types[0])
    return emitOptionalError(
        loc, "memory width should not exceed that of the widest integer type");
  return success();
}

LogicalResult FirMemReadOp::inferReturnTypes(MLIRContext *,
                                             std::optional<Location> loc,
                                             ValueRange operands,
                                             DictionaryAttr, OpaqueProperties,
                                             RegionRange,
                                             SmallVectorImpl<Type> &types) {
  return inferDataType(loc, operands, types);
}

LogicalResult
FirMemReadWriteOp::inferReturnTypes(MLIRContext *, std::optional<Location> loc,
                                    ValueRange operands, DictionaryAttr,
                                    OpaqueProperties, RegionRange,
                                    SmallVectorImpl<Type> &types) {
  return inferDataType(loc, operands, types);
}

/// Checks that a mask, if the port has one, is the one that its memory takes.
static LogicalResult verifyMask(Operation *port, FirMemType memory,
                                Value mask) {
  // A port may leave out the mask even when its memory has a mask width.
  if (!mask)
    return success();
  std::optional<uint32_t> width = memory.getMaskWidth();
  if (!width)
    return port->emitOpError("has mask operand but memory type '")
           << memory << "' has no mask";

  Type required = getIntegerTypeOrNull(port->getContext(), *width);
  if (!required)
    return port->emitOpError("has mask operand but mask width ")
           << *width << " exceeds that of the widest integer type";
  // The match is exact: with a mask width of 4, an `i8` mask is rejected.
  if (mask.getType() != required)
    return port->emitOpError("has mask operand of type '")
           << mask.getType() << "', but memory type requires '" << required
           << "'";
  return success();
}

LogicalResult FirMemWriteOp::verify() {
  return verifyMask(*this, getMemory().getType(), getMask());
}

LogicalResult FirMemReadWriteOp::verify() {
  return verifyMask(*this, getMemory().getType(), getMask());
}
