#ifndef TAVRIN_LIB_DIALECT_WIDTHS_H
#define TAVRIN_LIB_DIALECT_WIDTHS_H

#include "mlir/IR/BuiltinTypes.h"

namespace tavrin::seq {

/// Returns the signless integer type of `width` bits, or null if the width is
/// negative (undefined) or more than MLIR can represent and read back.
inline mlir::IntegerType getIntegerTypeOrNull(mlir::MLIRContext *context,
                                              int64_t width) {
  if (width < 0 || width > mlir::IntegerType::kMaxWidth)
    return {};
  return mlir::IntegerType::get(context, width);
}

} // namespace tavrin::seq

#endif // TAVRIN_LIB_DIALECT_WIDTHS_H
