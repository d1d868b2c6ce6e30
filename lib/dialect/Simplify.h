// The questions that folds and canonicalization patterns have in common.

#ifndef TAVRIN_LIB_DIALECT_SIMPLIFY_H
#define TAVRIN_LIB_DIALECT_SIMPLIFY_H

#include "tavrin/hw/HWOps.h"

#include "mlir/IR/PatternMatch.h"

namespace tavrin::seq {

/// Returns the value of an `hw.constant`, and nothing for any other value or
/// for the null of an absent operand.
inline std::optional<llvm::APInt> getHWConstant(mlir::Value value) {
  if (auto constant = value ? value.getDefiningOp<hw::ConstantOp>() : nullptr)
    return constant.getValue();
  return std::nullopt;
}

/// Returns true for an `hw.constant` with no bit set.
inline bool isConstantZero(mlir::Value value) {
  std::optional<llvm::APInt> bits = getHWConstant(value);
  return bits && bits->isZero();
}

/// Returns true for an `hw.constant` with every bit set.
inline bool isConstantAllOnes(mlir::Value value) {
  std::optional<llvm::APInt> bits = getHWConstant(value);
  return bits && bits->isAllOnes();
}

/// Returns `value` if it may replace the only result of `op`, and otherwise
/// null. A loop in a graph region can offer the result itself, which MLIR would
/// take for an in-place change and repeat forever.
inline mlir::Value asReplacement(mlir::Operation *op, mlir::Value value) {
  mlir::Value result = op->getResult(0);
  if (!value || value == result || value.getType() != result.getType())
    return {};
  return value;
}

/// Replaces `op` by `value` if `asReplacement` allows it.
inline mlir::LogicalResult tryReplace(mlir::Operation *op, mlir::Value value,
                                      mlir::PatternRewriter &rewriter) {
  if (!asReplacement(op, value))
    return mlir::failure();
  rewriter.replaceOp(op, value);
  return mlir::success();
}

} // namespace tavrin::seq

#endif // TAVRIN_LIB_DIALECT_SIMPLIFY_H
