#ifndef TAVRIN_SEQ_SEQTYPES_H
#define TAVRIN_SEQ_SEQTYPES_H

#include "mlir/IR/BuiltinTypes.h"

#define GET_TYPEDEF_CLASSES
#include "tavrin/seq/SeqTypes.h.inc"

namespace tavrin::seq {

/// Returns true for the clock type, also behind HW type aliases, and for an HW
/// integer type of one bit.
bool isClockOrI1Type(mlir::Type type);

} // namespace tavrin::seq

#endif // TAVRIN_SEQ_SEQTYPES_H
