// A register without a preset starts with an undefined value, so these rules
// may choose the one that makes it constant.

#include "dialect/Simplify.h"
#include "dialect/Widths.h"
#include "tavrin/comb/CombOps.h"
#include "tavrin/seq/SeqOps.h"

#include "mlir/IR/Matchers.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

static bool isSelfDriven(FirRegOp reg) {
  return reg.getNext() == reg.getData();
}

/// Returns true if the reset value is a constant that the register may also
/// start with, so that a reset changes nothing.
static bool startsAtResetValue(FirRegOp reg) {
  std::optional<APInt> preset = reg.getPreset();
  if (!preset)
    return matchPattern(reg.getResetValue(), m_Constant());
  std::optional<APInt> resetValue = getHWConstant(reg.getResetValue());
  return resetValue && APInt::isSameValue(*resetValue, *preset);
}

OpFoldResult FirRegOp::fold(FoldAdaptor adaptor) {
  if (getInnerSymAttr())
    return {};
  if (!getPresetAttr() && isConstantAllOnes(getReset()))
    return asReplacement(*this, getResetValue());

  // Past this point the register never takes a new value from `next`.
  if (!isSelfDriven(*this) && !adaptor.getClk())
    return {};
  if (Value resetValue = getResetValue())
    return startsAtResetValue(*this) ? asReplacement(*this, resetValue)
                                     : Value();
  if (!isa<IntegerType>(getType()))
    return {};
  if (IntegerAttr preset = getPresetAttr())
    return preset;
  return Builder(getContext()).getZeroAttr(getType());
}

/// Replaces `reg` by a register that takes `next` and has no reset.
static void rebuildWithoutReset(FirRegOp reg, Value next,
                                PatternRewriter &rewriter) {
  rewriter.replaceOpWithNewOp<FirRegOp>(
      reg, next, reg.getClk(), reg.getNameAttr(), reg.getInnerSymAttr(),
      reg.getPresetAttr());
}

/// A reset that is never asserted has no effect.
static LogicalResult dropTiedOffReset(FirRegOp reg, PatternRewriter &rewriter) {
  if (!isConstantZero(reg.getReset()))
    return failure();
  rebuildWithoutReset(reg, reg.getNext(), rewriter);
  return success();
}

/// A register that may start at zero and never takes another value is zero.
static LogicalResult replaceUnchangingByZero(FirRegOp reg,
                                             PatternRewriter &rewriter) {
  auto toClock = reg.getClk().getDefiningOp<ToClockOp>();
  bool neverTicks = toClock && getHWConstant(toClock.getInput());
  if ((!isSelfDriven(reg) && !neverTicks) || reg.getResetValue())
    return failure();
  if (std::optional<APInt> preset = reg.getPreset();
      preset && !preset->isZero())
    return failure();

  Type type = reg.getType();
  if (isa<ClockType>(type)) {
    rewriter.replaceOpWithNewOp<ConstClockOp>(reg, ClockConst::Low);
    return success();
  }
  IntegerType bitsType =
      getIntegerTypeOrNull(type.getContext(), hw::getBitWidth(type));
  if (!bitsType)
    return failure();
  Value zero = hw::ConstantOp::create(rewriter, reg.getLoc(),
                                      APInt::getZero(bitsType.getWidth()));
  rewriter.replaceOpWithNewOp<hw::BitcastOp>(reg, type, zero);
  return success();
}

/// A register that either keeps its value or takes one constant, and is reset
/// to nothing else, may as well have started with that constant.
static LogicalResult replaceMuxFeedbackByConstant(FirRegOp reg,
                                                  PatternRewriter &rewriter) {
  auto mux = reg.getNext().getDefiningOp<comb::MuxOp>();
  if (!mux || reg.getPresetAttr())
    return failure();

  Value whenTrue = mux->getOperand(1), whenFalse = mux->getOperand(2);
  if (whenTrue != reg.getData() && whenFalse != reg.getData())
    return failure();
  Value other = whenTrue == reg.getData() ? whenFalse : whenTrue;
  Attribute constant, resetConstant;
  if (!matchPattern(other, m_Constant(&constant)))
    return failure();
  if (Value resetValue = reg.getResetValue();
      resetValue && (!matchPattern(resetValue, m_Constant(&resetConstant)) ||
                     resetConstant != constant))
    return failure();
  return tryReplace(reg, other, rewriter);
}

/// Returns true if `value` is element `index` of the register's own value.
static bool readsOwnElement(FirRegOp reg, Value value, uint64_t index) {
  auto read = value.getDefiningOp<hw::ArrayGetOp>();
  APInt readIndex;
  return read && read->getOperand(0) == reg.getData() &&
         matchPattern(read->getOperand(1), m_ConstantInt(&readIndex)) &&
         readIndex == index;
}

/// An array element that is only ever written back to itself keeps the value
/// it started with, which may as well be zero.
static LogicalResult zeroFedBackElements(FirRegOp reg,
                                         PatternRewriter &rewriter) {
  auto array = reg.getNext().getDefiningOp<hw::ArrayCreateOp>();
  if (!array || reg.getReset() || reg.getPresetAttr())
    return failure();
  // The zeros are signless, and the new array does not stand behind an alias.
  auto arrayType = hw::type_cast<hw::ArrayType>(reg.getType());
  Type elementType = arrayType.getElementType();
  if (!elementType.isSignlessInteger() || arrayType != reg.getType())
    return failure();

  SmallVector<Value> elements(array->getOperands());
  for (auto [position, element] : llvm::enumerate(elements))
    if (readsOwnElement(reg, element, elements.size() - 1 - position))
      element = hw::ConstantOp::create(
          rewriter, reg.getLoc(), APInt::getZero(hw::getBitWidth(elementType)));
  if (llvm::equal(elements, array->getOperands()))
    return failure();

  Value next = hw::ArrayCreateOp::create(rewriter, array.getLoc(), elements);
  if (array->hasOneUse())
    rewriter.replaceOp(array, next);
  else
    rebuildWithoutReset(reg, next, rewriter);
  return success();
}

LogicalResult FirRegOp::canonicalize(FirRegOp reg, PatternRewriter &rewriter) {
  if (succeeded(dropTiedOffReset(reg, rewriter)))
    return success();
  // Other IR may observe or force the value of a register that has a symbol.
  if (reg.getInnerSymAttr())
    return failure();
  return success(succeeded(replaceUnchangingByZero(reg, rewriter)) ||
                 succeeded(replaceMuxFeedbackByConstant(reg, rewriter)) ||
                 succeeded(zeroFedBackElements(reg, rewriter)));
}
