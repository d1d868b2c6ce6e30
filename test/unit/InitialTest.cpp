/*
 * Builds seq.initial ops around constants, finds the yielded value behind an op's result, and
 * merges the initial ops of a block into one. Merge tests parse a before and an after text, merge
 * the last block of the first, verify it and compare both as printed, so the result names in the
 * texts need not agree. A refused merge must report the sorting error and leave the op unchanged.
 */
#include "SeqTest.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

namespace {
class InitialTest : public SeqTest {
protected:
  InitialTest() {
    // The custom func.func syntax parses only with its dialect loaded, and the made-up x. ops only
    // where unregistered dialects are allowed.
    context.loadDialect<func::FuncDialect>();
    context.allowUnregisteredDialects();
  }

  /// Parses an operation with one region, in which `!v` is an immutable `i8`.
  OwningOpRef<Operation *> parse(StringRef text) {
    return parseSourceString(("!v = !seq.immutable<i8>\n" + text).str(),
                             &context);
  }

  static Block *getBody(Operation *op) { return &op->getRegion(0).back(); }

  void expectMerge(StringRef before, StringRef after) {
    OwningOpRef<Operation *> actual = parse(before), expected = parse(after);
    ASSERT_TRUE(actual && expected) << errors;
    FailureOr<InitialOp> merged = mergeInitialOps(getBody(*actual));
    ASSERT_TRUE(succeeded(merged)) << errors;
    EXPECT_EQ(*merged, *getBody(*actual)->getOps<InitialOp>().begin());
    EXPECT_EQ(verifierError(*actual), "");
    EXPECT_EQ(print(*actual), print(*expected));
  }

  void expectRefusal(StringRef text) {
    OwningOpRef<Operation *> op = parse(text);
    ASSERT_TRUE(op) << errors;
    std::string before = print(*op);
    EXPECT_TRUE(failed(mergeInitialOps(getBody(*op))));
    // Diagnostics pile up in errors, so this exact match also requires that parsing reported
    // nothing.
    EXPECT_EQ(errors, "initial ops cannot be topologically sorted");
    EXPECT_EQ(print(*op), before);
  }
};
} // namespace

TEST_F(InitialTest, ConstantInitialValues) {
  auto five = createConstantInitialValue(b, b.getLoc(), b.getI8IntegerAttr(5));
  auto high = ConstClockOp::create(b, ClockConst::High);
  auto clone = createConstantInitialValue(b, high);
  EXPECT_EQ(body(), R"(%0 = seq.initial() {
  %3 = hw.constant 5 : i8
  seq.yield %3 : i8
} : () -> !seq.immutable<i8>
%1 = seq.const_clock high
%2 = seq.initial() {
  %3 = seq.const_clock high
  seq.yield %3 : !seq.clock
} : () -> !seq.immutable<!seq.clock>
)");
  EXPECT_TRUE(unwrapImmutableValue(five).getDefiningOp<hw::ConstantOp>());
  // The value must lie inside the new initial op, which tells the clone from the original clock op
  // left in the circuit.
  EXPECT_EQ(unwrapImmutableValue(clone).getParentRegion()->getParentOp(),
            clone.getDefiningOp());
}

TEST_F(InitialTest, UnwrapPicksTheMatchingOperand) {
  Value first, second;
  Type i1 = b.getI1Type();
  auto initial = InitialOp::create(b, TypeRange{i1, i1}, [&] {
    first = hw::ConstantOp::create(b, APInt(1, 0));
    second = hw::ConstantOp::create(b, APInt(1, 1));
    YieldOp::create(b, ValueRange{first, second});
  });
  // The callback builds inside the initial op, so the builder must return to the circuit
  // afterwards.
  EXPECT_EQ(b.getInsertionBlock(), circuit->getBody());
  EXPECT_EQ(unwrapImmutableValue(
                cast<TypedValue<ImmutableType>>(initial.getResult(1))),
            second);
}

TEST_F(InitialTest, MergeLeavesFewerThanTwoAlone) {
  // With no initial op to merge, the result is success holding a null op, which differs from
  // failure.
  EXPECT_EQ(mergeInitialOps(circuit->getBody()), std::optional(InitialOp()));

  Operation *constant = hw::ConstantOp::create(b, APInt(8, 1));
  Operation *only = createConstantInitialValue(b, constant).getDefiningOp();
  EXPECT_EQ(mergeInitialOps(circuit->getBody()),
            std::optional(cast<InitialOp>(only)));
  // The sole op stays in place; moved to the block's start, it would have no previous node.
  EXPECT_EQ(only->getPrevNode(), constant);
}

// `%b` stands before the `%a` that it needs. Each use of an outside value, and
// of an operation's own result, becomes an input.
TEST_F(InitialTest, MergeOrdersBodiesAndKeepsOutsideInputs) {
  // The %a body goes first, so results number %a as 0, %b#0 as 1 and %b#1 as 2. Inside, %x of %b
  // becomes %one, which %a yields, and that input disappears. The two uses of %in stay separate
  // inputs, and %b#0 comes back in as %all#1. The merged op ends up ahead of %use.
  expectMerge(R"(
    hw.module @m(%in: !v) {
      %use = seq.from_immutable %b#1 : (!v) -> i8
      %b:2 = seq.initial(%a, %in, %b#0) {
      ^bb0(%x: i8, %y: i8, %own: i8):
        %two = hw.constant 2 : i8
        seq.yield %x, %y : i8, i8
      } : (!v, !v, !v) -> (!v, !v)
      %a = seq.initial(%in) {
      ^bb0(%z: i8):
        %one = hw.constant 1 : i8
        seq.yield %one : i8
      } : (!v) -> !v
      hw.output %a, %b#0 : !v, !v
    })",
              R"(
    hw.module @m(%in: !v) {
      %all:3 = seq.initial(%in, %in, %all#1) {
      ^bb0(%z: i8, %y: i8, %own: i8):
        %one = hw.constant 1 : i8
        %two = hw.constant 2 : i8
        seq.yield %one, %one, %y : i8, i8, i8
      } : (!v, !v, !v) -> (!v, !v, !v)
      %use = seq.from_immutable %all#2 : (!v) -> i8
      hw.output %all#0, %all#1 : !v, !v
    })");
}

TEST_F(InitialTest, MergeRefusesACycle) {
  // Each body needs the value that the other yields, so neither can come first.
  expectRefusal(R"(
    hw.module @m() {
      %a = seq.initial(%b) { ^bb0(%x: i8): seq.yield %x : i8 } : (!v) -> !v
      %b = seq.initial(%a) { ^bb0(%x: i8): seq.yield %x : i8 } : (!v) -> !v
    })");
}

TEST_F(InitialTest, MergeInAFunctionFollowsItsInputs) {
  // Definitions must precede uses in a function, so the merged op takes the later position, after
  // %in, not that of the first initial op.
  expectMerge(R"(
    func.func @f() {
      seq.initial() {} : () -> ()
      %in = builtin.unrealized_conversion_cast to !v
      seq.initial(%in) { ^bb0(%x: i8): } : (!v) -> ()
      return
    })",
              R"(
    func.func @f() {
      %in = builtin.unrealized_conversion_cast to !v
      seq.initial(%in) { ^bb0(%x: i8): } : (!v) -> ()
      return
    })");
}

TEST_F(InitialTest, MergeInOneOfSeveralBlocksFollowsItsInputs) {
  // The merge is given ^next, the last block, where %in is again defined between the two initial
  // ops.
  expectMerge(R"(
    "x.op"() ({
      "x.br"()[^next] : () -> ()
    ^next:
      seq.initial() {} : () -> ()
      %in = "x.get"() : () -> !v
      %a = seq.initial(%in) { ^bb0(%x: i8): seq.yield %x : i8 } : (!v) -> !v
      "x.ret"(%a) : (!v) -> ()
    }) : () -> ())",
              R"(
    "x.op"() ({
      "x.br"()[^next] : () -> ()
    ^next:
      %in = "x.get"() : () -> !v
      %a = seq.initial(%in) { ^bb0(%x: i8): seq.yield %x : i8 } : (!v) -> !v
      "x.ret"(%a) : (!v) -> ()
    }) : () -> ())");
}

TEST_F(InitialTest, MergeInAFunctionRefusesToUseAValueBeforeItsDefinition) {
  // The cast needs the result of the first op and feeds the second, so a merged op would have to
  // stand both before and after %between. That gives the same error as a cycle.
  expectRefusal(R"(
    func.func @f(%in: !v) {
      %a = seq.initial(%in) { ^bb0(%x: i8): seq.yield %x : i8 } : (!v) -> !v
      %between = builtin.unrealized_conversion_cast %a : !v to !v
      seq.initial(%between) { ^bb0(%x: i8): } : (!v) -> ()
      return
    })");
}
