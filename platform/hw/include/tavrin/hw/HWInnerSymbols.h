#ifndef TAVRIN_HW_HWINNERSYMBOLS_H
#define TAVRIN_HW_HWINNERSYMBOLS_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpDefinition.h"

#define GET_ATTRDEF_CLASSES
#include "tavrin/hw/HWAttributes.h.inc"

namespace mlir::OpTrait {

/// Marks a symbol operation that owns the inner symbols nested in it.
template <typename ConcreteType>
class InnerSymbolTable : public TraitBase<ConcreteType, InnerSymbolTable> {};

} // namespace mlir::OpTrait

namespace tavrin::hw {

class InnerSymbolOpInterface;

/// Queries on the inner symbol of an operation.
struct InnerSymbolTable {
  static constexpr llvm::StringLiteral attrName = "inner_sym";

  /// Returns the symbol on field 0 of `op`, or null.
  static mlir::StringAttr getInnerSymbol(mlir::Operation *op);

  /// Returns a reference to that symbol from outside the nearest enclosing
  /// table, or null if the symbol or the table is missing.
  static InnerRefAttr getInnerRef(mlir::Operation *op);
};

/// Checks that no field has two symbols, and that only field 0 has one where
/// `op` does not support per-field symbols.
mlir::LogicalResult verifyInnerSymOp(InnerSymbolOpInterface op);

} // namespace tavrin::hw

#include "tavrin/hw/HWOpInterfaces.h.inc"

#endif // TAVRIN_HW_HWINNERSYMBOLS_H
