/*
 * Builds, verifies, names and prints the parts of a FIFO operation that depend on its two optional
 * flags. A threshold and its flag result belong together: the parser sets both from one clause,
 * and the builder uses the thresholds to tell which flag a lone extra result is. The segment sizes
 * record that choice, and the accessors of the flags rely on it.
 */
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

void FIFOOp::build(OpBuilder &, OperationState &state, TypeRange resultTypes,
                   Value input, Value rdEn, Value wrEn, Value clk, Value rst,
                   IntegerAttr depth, IntegerAttr rdLatency,
                   IntegerAttr almostFullThreshold,
                   IntegerAttr almostEmptyThreshold) {
  // The order must match the declared operands, since they are told apart by position.
  state.addOperands({input, rdEn, wrEn, clk, rst});
  state.addTypes(resultTypes);

  Properties &properties = state.getOrAddProperties<Properties>();
  properties.depth = depth;
  properties.rdLatency = rdLatency;
  properties.almostFullThreshold = almostFullThreshold;
  properties.almostEmptyThreshold = almostEmptyThreshold;

  // Only the thresholds can tell which flag a fourth and last result is.
  bool hasBoth = resultTypes.size() > 4, hasOne = resultTypes.size() == 4;
  // With four results, an almost empty threshold alone makes the last one the almost empty flag.
  // In every other case it counts as almost full.
  bool isEmptyFlag = almostEmptyThreshold && !almostFullThreshold;
  // Three results give {1, 1, 1, 0, 0}, and five give all ones. Four give {1, 1, 1, 0, 1} for
  // almost empty and {1, 1, 1, 1, 0} for almost full.
  properties.resultSegmentSizes = {1, 1, 1, hasBoth || (hasOne && !isEmptyFlag),
                                   hasBoth || (hasOne && isEmptyFlag)};
}

// Wraps the plain numbers as `i64` attributes and leaves the rest to the overload above.
void FIFOOp::build(OpBuilder &builder, OperationState &state,
                   TypeRange resultTypes, Value input, Value rdEn, Value wrEn,
                   Value clk, Value rst, uint64_t depth, uint64_t rdLatency,
                   IntegerAttr almostFullThreshold,
                   IntegerAttr almostEmptyThreshold) {
  build(builder, state, resultTypes, input, rdEn, wrEn, clk, rst,
        builder.getI64IntegerAttr(depth), builder.getI64IntegerAttr(rdLatency),
        almostFullThreshold, almostEmptyThreshold);
}

// An absent threshold counts as 0 and passes. At a depth of 4, a threshold of 4 is still allowed
// and 5 is an error.
LogicalResult FIFOOp::verify() {
  if (getAlmostFullThreshold().value_or(0) > getDepth())
    return emitOpError("almost full threshold must be <= FIFO depth");
  if (getAlmostEmptyThreshold().value_or(0) > getDepth())
    return emitOpError("almost empty threshold must be <= FIFO depth");
  return success();
}

void FIFOOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getOutput(), "out");
  setName(getEmpty(), "empty");
  setName(getFull(), "full");
  // A flag that the operation lacks is null and must not be named.
  if (Value flag = getAlmostEmpty())
    setName(flag, "almostEmpty");
  if (Value flag = getAlmostFull())
    setName(flag, "almostFull");
}

// Parser and printer share these keywords, so that printed text can be read back.
static constexpr StringLiteral almostFullKeyword = "almost_full";
static constexpr StringLiteral almostEmptyKeyword = "almost_empty";

ParseResult seq::parseFIFOFlagThreshold(OpAsmParser &parser,
                                        IntegerAttr &threshold, Type &flagType,
                                        StringRef keyword) {
  // Without the keyword, `threshold` and `flagType` stay as they were, and the parse still
  // succeeds.
  if (failed(parser.parseOptionalKeyword(keyword)))
    return success();
  int64_t value = 0;
  if (parser.parseInteger(value))
    return parser.emitError(parser.getNameLoc())
           << "expected integer value after " << keyword << " directive";
  // `almost_full 3` gives the threshold `3 : i64` and a flag of type `i1`.
  threshold = parser.getBuilder().getI64IntegerAttr(value);
  flagType = parser.getBuilder().getI1Type();
  return success();
}

static void printFlagThreshold(OpAsmPrinter &printer, IntegerAttr threshold,
                               StringRef keyword) {
  // Prints the bare number, without the `i64` of the attribute, as the parser reads a plain
  // integer. Without a threshold the whole clause is left out.
  if (threshold)
    printer << keyword << ' ' << threshold.getValue();
}

ParseResult seq::parseFIFOAFThreshold(OpAsmParser &parser,
                                      IntegerAttr &threshold, Type &flagType) {
  return parseFIFOFlagThreshold(parser, threshold, flagType, almostFullKeyword);
}

void seq::printFIFOAFThreshold(OpAsmPrinter &printer, Operation *,
                               IntegerAttr threshold, Type) {
  printFlagThreshold(printer, threshold, almostFullKeyword);
}

ParseResult seq::parseFIFOAEThreshold(OpAsmParser &parser,
                                      IntegerAttr &threshold, Type &flagType) {
  return parseFIFOFlagThreshold(parser, threshold, flagType,
                                almostEmptyKeyword);
}

void seq::printFIFOAEThreshold(OpAsmPrinter &printer, Operation *,
                               IntegerAttr threshold, Type) {
  printFlagThreshold(printer, threshold, almostEmptyKeyword);
}
