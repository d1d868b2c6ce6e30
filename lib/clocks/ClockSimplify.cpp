#include "dialect/Simplify.h"
#include "tavrin/seq/SeqOps.h"

#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Support/CheckedArithmetic.h"

using namespace mlir;
using namespace tavrin::seq;

static bool isOne(Attribute attr) {
  auto integer = dyn_cast_if_present<IntegerAttr>(attr);
  return integer && integer.getValue().isOne();
}

static bool isZero(Attribute attr) {
  auto integer = dyn_cast_if_present<IntegerAttr>(attr);
  return integer && integer.getValue().isZero();
}

static ClockConstAttr getLevel(MLIRContext *context, bool high) {
  return ClockConstAttr::get(context,
                             high ? ClockConst::High : ClockConst::Low);
}

static bool isHigh(ClockConstAttr level) {
  return level.getValue() == ClockConst::High;
}

/// Returns what went into the `InverseOp` that made `value`, or null if another
/// operation made it.
template <typename InverseOp>
static Value getValueBefore(Value value) {
  if (auto inverse = value.getDefiningOp<InverseOp>())
    return inverse.getInput();
  return {};
}

/// Returns the divider that feeds `divider`, if one divider can do the work of
/// both.
static ClockDividerOp getMergeableInput(ClockDividerOp divider) {
  auto inner = divider.getInput().getDefiningOp<ClockDividerOp>();
  if (!inner || !llvm::checkedAddUnsigned(inner.getPow2(), divider.getPow2()))
    return {};
  return inner;
}

/// Returns true if the run of mergeable dividers that ends in `divider` starts
/// within a few steps. A ring has no start, and merging along it would never
/// end. A long run collapses from its start instead, each merge waking the next
/// divider, which keeps the cost linear in whatever order they are visited.
static bool isNearStartOfRun(ClockDividerOp divider) {
  constexpr unsigned maxSteps = 8;
  for (unsigned step = 0; divider && step < maxSteps; ++step)
    divider = getMergeableInput(divider);
  return !divider;
}

/// Dividing by 2^a and then by 2^b divides by 2^(a+b).
LogicalResult ClockDividerOp::canonicalize(ClockDividerOp divider,
                                           PatternRewriter &rewriter) {
  ClockDividerOp inner = getMergeableInput(divider);
  if (!inner || !isNearStartOfRun(inner))
    return failure();
  rewriter.replaceOpWithNewOp<ClockDividerOp>(
      divider, inner.getInput(), inner.getPow2() + divider.getPow2());
  return success();
}

/// Returns true if a glance at the uses of `enable` shows that it controls no
/// gate but `gate`.
static bool isOwnEnable(ClockGateOp gate, Value enable) {
  constexpr unsigned maxUses = 8;
  return enable && !enable.hasNUsesOrMore(maxUses) &&
         llvm::none_of(enable.getUsers(), [&](Operation *user) {
           return user != gate && isa<ClockGateOp>(user);
         });
}

/// Returns true if another gate up the chain has the same enables, so that the
/// input of `gate` is already low whenever `gate` is closed.
static bool repeatsEarlierGate(ClockGateOp gate) {
  // Spares a long chain of different gates a walk for each of them.
  if (isOwnEnable(gate, gate.getEnable()) ||
      isOwnEnable(gate, gate.getTestEnable()))
    return false;

  llvm::SmallPtrSet<Operation *, 8> seen = {gate};
  for (auto earlier = gate.getInput().getDefiningOp<ClockGateOp>();
       earlier && seen.insert(earlier).second;
       earlier = earlier.getInput().getDefiningOp<ClockGateOp>())
    if (earlier.getEnable() == gate.getEnable() &&
        earlier.getTestEnable() == gate.getTestEnable())
      return true;
  return false;
}

OpFoldResult ClockGateOp::fold(FoldAdaptor adaptor) {
  if (isOne(adaptor.getEnable()) || isOne(adaptor.getTestEnable()))
    return asReplacement(*this, getInput());

  bool alwaysClosed = isZero(adaptor.getEnable()) &&
                      (!getTestEnable() || isZero(adaptor.getTestEnable()));
  auto level = dyn_cast_if_present<ClockConstAttr>(adaptor.getInput());
  if (alwaysClosed || (level && !isHigh(level)))
    return getLevel(getContext(), /*high=*/false);

  if (repeatsEarlierGate(*this))
    return asReplacement(*this, getInput());
  return {};
}

/// A test enable that is never set cannot open the gate.
LogicalResult ClockGateOp::canonicalize(ClockGateOp gate,
                                        PatternRewriter &rewriter) {
  if (!isConstantZero(gate.getTestEnable()))
    return failure();
  rewriter.modifyOpInPlace(gate, [&] { gate.getTestEnableMutable().clear(); });
  return success();
}

OpFoldResult ClockInverterOp::fold(FoldAdaptor adaptor) {
  if (Value original = getValueBefore<ClockInverterOp>(getInput()))
    return asReplacement(*this, original);
  if (auto level = dyn_cast_if_present<ClockConstAttr>(adaptor.getInput()))
    return getLevel(getContext(), !isHigh(level));
  return {};
}

OpFoldResult ClockMuxOp::fold(FoldAdaptor adaptor) {
  if (isOne(adaptor.getSelect()))
    return asReplacement(*this, getTrueClock());
  if (isZero(adaptor.getSelect()))
    return asReplacement(*this, getFalseClock());
  return {};
}

OpFoldResult ConstClockOp::fold(FoldAdaptor) { return getValueAttr(); }

OpFoldResult FromClockOp::fold(FoldAdaptor adaptor) {
  if (Value bit = getValueBefore<ToClockOp>(getInput()))
    return asReplacement(*this, bit);
  if (auto level = dyn_cast_if_present<ClockConstAttr>(adaptor.getInput()))
    return BoolAttr::get(getContext(), isHigh(level));
  return {};
}

/// A bit that is made a clock and read back is the same bit.
LogicalResult FromClockOp::canonicalize(FromClockOp op,
                                        PatternRewriter &rewriter) {
  return tryReplace(op, getValueBefore<ToClockOp>(op.getInput()), rewriter);
}

OpFoldResult ToClockOp::fold(FoldAdaptor adaptor) {
  if (Value clock = getValueBefore<FromClockOp>(getInput()))
    return asReplacement(*this, clock);
  if (auto bit = dyn_cast_if_present<IntegerAttr>(adaptor.getInput()))
    return getLevel(getContext(), !isZero(bit));
  return {};
}

/// A clock that is read as a bit and made a clock again is the same clock.
LogicalResult ToClockOp::canonicalize(ToClockOp op, PatternRewriter &rewriter) {
  return tryReplace(op, getValueBefore<FromClockOp>(op.getInput()), rewriter);
}
