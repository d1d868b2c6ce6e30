// The C++ side of `SingleValueGroups` in SeqOpBase.td. MLIR itself only checks
// that the counts of a segment array add up.

#ifndef TAVRIN_SEQ_SEQTRAITS_H
#define TAVRIN_SEQ_SEQTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace tavrin::seq {

/// A group of operands or results that is neither optional nor variadic.
struct SingleValueGroup {
  unsigned index;
  llvm::StringLiteral name;
  /// Whether a later check reports an empty group, in its own words.
  bool mayBeEmpty;
};

/// Checks that `sizes` gives one value to each of `groups`. `kind` is "operand"
/// or "result".
mlir::LogicalResult
verifySingleValueGroups(mlir::Operation *op, llvm::StringRef kind,
                        llvm::ArrayRef<SingleValueGroup> groups,
                        llvm::ArrayRef<int32_t> sizes);

template <typename ConcreteOp>
struct SingleOperandGroups
    : mlir::OpTrait::TraitBase<ConcreteOp, SingleOperandGroups> {
  static mlir::LogicalResult verifyTrait(mlir::Operation *op) {
    return verifySingleValueGroups(
        op, "operand", ConcreteOp::singleOperandGroups,
        llvm::cast<ConcreteOp>(op).getProperties().operandSegmentSizes);
  }
};

} // namespace tavrin::seq

#endif // TAVRIN_SEQ_SEQTRAITS_H
