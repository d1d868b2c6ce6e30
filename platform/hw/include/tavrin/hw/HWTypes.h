#ifndef TAVRIN_HW_HWTYPES_H
#define TAVRIN_HW_HWTYPES_H

#include "mlir/IR/BuiltinTypes.h"

#define GET_TYPEDEF_CLASSES
#include "tavrin/hw/HWTypes.h.inc"

namespace tavrin::hw {

/// Returns the number of bits in a value of `type`, or a negative number if
/// the type has no width or the count overflows.
int64_t getBitWidth(mlir::Type type);

/// Returns true for a signless integer of any width.
bool isHWIntegerType(mlir::Type type);

/// Returns the type behind any number of aliases.
mlir::Type stripAliases(mlir::Type type);

/// Like `isa`, but looks through aliases.
template <typename T>
bool type_isa(mlir::Type type) {
  return llvm::isa<T>(stripAliases(type));
}

/// Like `cast`, but looks through aliases.
template <typename T>
T type_cast(mlir::Type type) {
  return llvm::cast<T>(stripAliases(type));
}

} // namespace tavrin::hw

#endif // TAVRIN_HW_HWTYPES_H
