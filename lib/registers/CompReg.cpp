#include "tavrin/comb/CombOps.h"
#include "tavrin/seq/SeqOps.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/IR/Matchers.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

void CompRegOp::build(OpBuilder &builder, OperationState &state, Value input,
                      Value clk) {
  build(builder, state, input, clk, StringAttrOrRef());
}

void CompRegOp::build(OpBuilder &builder, OperationState &state, Value input,
                      Value clk, StringAttrOrRef name) {
  build(builder, state, input, clk, /*reset=*/Value(), /*resetValue=*/Value(),
        name);
}

void CompRegOp::build(OpBuilder &builder, OperationState &state, Value input,
                      Value clk, Value reset, Value resetValue,
                      Value initialValue) {
  build(builder, state, input, clk, reset, resetValue, StringAttrOrRef(),
        initialValue);
}

void CompRegOp::build(OpBuilder &builder, OperationState &state, Value input,
                      Value clk, Value reset, Value resetValue,
                      StringAttrOrRef name, Value initialValue) {
  StringAttr nameAttr = name.get(builder.getContext());
  build(builder, state, input.getType(), input, clk, nameAttr, reset,
        resetValue, initialValue,
        nameAttr ? hw::InnerSymAttr::get(nameAttr) : hw::InnerSymAttr());
}

void CompRegClockEnabledOp::build(OpBuilder &builder, OperationState &state,
                                  Value input, Value clk, Value enable,
                                  StringRef name) {
  build(builder, state, input, clk, enable, /*reset=*/Value(),
        /*resetValue=*/Value(), name);
}

void CompRegClockEnabledOp::build(OpBuilder &builder, OperationState &state,
                                  Value input, Value clk, Value enable,
                                  Value reset, Value resetValue, StringRef name,
                                  Value initialValue) {
  StringAttr nameAttr = builder.getStringAttr(name);
  build(builder, state, input.getType(), input, clk, enable, nameAttr, reset,
        resetValue, initialValue, hw::InnerSymAttr::get(nameAttr));
}

/// Returns the true side of the multiplexer that makes `value`, if there is one
/// and it selects on `condition`.
static Value getValueWhenTrue(Value value, Value condition) {
  Operation *mux = value.getDefiningOp();
  if (!isa_and_present<comb::MuxOp, arith::SelectOp>(mux) ||
      mux->getOperand(0) != condition)
    return {};
  return mux->getOperand(1);
}

/// The register looks at its input only while it is enabled, and a multiplexer
/// on the enable then passes its true side. A row of them is bypassed at once,
/// since only its end tells it from a ring, which has no way out.
static LogicalResult bypassMuxesOnEnable(CompRegClockEnabledOp reg,
                                         PatternRewriter &rewriter) {
  llvm::SmallPtrSet<Value, 4> bypassed;
  Value input = reg.getInput();
  while (Value whenTrue = getValueWhenTrue(input, reg.getEnable())) {
    if (!bypassed.insert(input).second)
      return failure();
    input = whenTrue;
  }
  if (bypassed.empty())
    return failure();
  rewriter.modifyOpInPlace(reg, [&] { reg.getInputMutable().set(input); });
  return success();
}

/// A register that is always enabled behaves like one without an enable.
static LogicalResult dropTrueEnable(CompRegClockEnabledOp reg,
                                    PatternRewriter &rewriter) {
  APInt enable;
  if (!matchPattern(reg.getEnable(), m_ConstantInt(&enable)) ||
      !enable.isAllOnes())
    return failure();
  rewriter.replaceOpWithNewOp<CompRegOp>(
      reg, reg.getInput(), reg.getClk(), reg.getNameAttr(), reg.getReset(),
      reg.getResetValue(), reg.getInitialValue(), reg.getInnerSymAttr());
  return success();
}

LogicalResult CompRegClockEnabledOp::canonicalize(CompRegClockEnabledOp reg,
                                                  PatternRewriter &rewriter) {
  return success(succeeded(bypassMuxesOnEnable(reg, rewriter)) ||
                 succeeded(dropTrueEnable(reg, rewriter)));
}
