// The C++ side of `SingleValueGroups` in SeqOpBase.td. MLIR itself only checks
// that the counts of a segment array add up.

#ifndef TAVRIN_SEQ_SEQTRAITS_H
#define TAVRIN_SEQ_SEQTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace tavrin::seq {

/// A group of operands or results, as its operation declares it.
struct ValueGroup {
  llvm::StringLiteral name;
  /// Whether the group is neither optional nor variadic.
  bool isSingle;
  /// Whether a later check reports an empty group, in its own words.
  bool mayBeEmpty;
};

/// Checks that `sizes` gives one value to each single group. `kind` is
/// "operand" or "result".
mlir::LogicalResult verifySingleValueGroups(mlir::Operation *op,
                                            llvm::StringRef kind,
                                            llvm::ArrayRef<ValueGroup> groups,
                                            llvm::ArrayRef<int32_t> sizes);

template <typename ConcreteOp>
struct SingleOperandGroups
    : mlir::OpTrait::TraitBase<ConcreteOp, SingleOperandGroups> {
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifySingleValueGroups(
        op, "operand", ConcreteOp::declaredOperandGroups,
        llvm::cast<ConcreteOp>(op).getProperties().operandSegmentSizes);
  }
};

template <typename ConcreteOp>
struct SingleResultGroups
    : mlir::OpTrait::TraitBase<ConcreteOp, SingleResultGroups> {
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifySingleValueGroups(
        op, "result", ConcreteOp::declaredResultGroups,
        llvm::cast<ConcreteOp>(op).getProperties().resultSegmentSizes);
  }
};

} // namespace tavrin::seq

#endif // TAVRIN_SEQ_SEQTRAITS_H
