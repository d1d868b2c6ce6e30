// The `seq` dialect of sequential hardware. This header gives all of it.

#ifndef TAVRIN_SEQ_SEQOPS_H
#define TAVRIN_SEQ_SEQOPS_H

#include "tavrin/hw/HWOps.h"
#include "tavrin/seq/FirMemory.h"
#include "tavrin/seq/SeqAttributes.h"
#include "tavrin/seq/SeqDialect.h"
#include "tavrin/seq/SeqOpInterfaces.h"
#include "tavrin/seq/SeqTraits.h"
#include "tavrin/seq/SeqTypes.h"
#include "tavrin/support/StringAttrOrRef.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "tavrin/seq/SeqOps.h.inc"

namespace tavrin::seq {

/// Creates a `seq.initial` that yields an `hw.constant` of `value`, and returns
/// its result.
mlir::TypedValue<ImmutableType>
createConstantInitialValue(mlir::OpBuilder builder, mlir::Location loc,
                           mlir::IntegerAttr value);

/// Creates a `seq.initial` that yields the results of a clone of `op`, and
/// returns the first. `op` must have a result and no operands.
mlir::TypedValue<ImmutableType>
createConstantInitialValue(mlir::OpBuilder builder, mlir::Operation *op);

/// Returns what the body of a `seq.initial` yields for `value`, which must be
/// one of its results.
mlir::Value unwrapImmutableValue(mlir::TypedValue<ImmutableType> value);

/// Merges the `seq.initial` operations directly in `block`, which must verify,
/// and returns the one that is left, or null if there are none. No listener is
/// told of the changes.
///
/// A merged operation stands at the start of the block, or, where definitions
/// must precede their uses, just after the last of its inputs. If no order of
/// the operations allows that, reports an error and changes nothing.
mlir::FailureOr<InitialOp> mergeInitialOps(mlir::Block *block);

/// Returns true if `memory` has an `HLMemType`, and `addresses` holds for each
/// of its dimensions an integer, of any signedness, that is exactly as wide as
/// the dimension requires.
bool isValidIndexValues(mlir::Value memory, mlir::ValueRange addresses);

/// Reads `keyword` and an integer, if the keyword is next. That sets
/// `threshold`, and gives the FIFO a flag result by setting `flagType`.
mlir::ParseResult parseFIFOFlagThreshold(mlir::OpAsmParser &parser,
                                         mlir::IntegerAttr &threshold,
                                         mlir::Type &flagType,
                                         llvm::StringRef keyword);

/// The optional `almost_full` clause of `seq.fifo`.
mlir::ParseResult parseFIFOAFThreshold(mlir::OpAsmParser &parser,
                                       mlir::IntegerAttr &threshold,
                                       mlir::Type &flagType);
void printFIFOAFThreshold(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::IntegerAttr threshold, mlir::Type flagType);

/// The optional `almost_empty` clause of `seq.fifo`.
mlir::ParseResult parseFIFOAEThreshold(mlir::OpAsmParser &parser,
                                       mlir::IntegerAttr &threshold,
                                       mlir::Type &flagType);
void printFIFOAEThreshold(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::IntegerAttr threshold, mlir::Type flagType);

} // namespace tavrin::seq

#endif // TAVRIN_SEQ_SEQOPS_H
