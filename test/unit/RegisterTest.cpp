/*
 * Builds compact, clock-enabled, shift and FIR registers and compares their text, verifier
 * messages and interface answers. The fixture supplies the operands as circuit inputs, and body()
 * verifies the circuit before printing it. The last test applies a single canonicalization
 * directly, so ops that it leaves unused stay visible.
 */
#include "SeqTest.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

namespace {
class RegisterTest : public SeqTest {
protected:
  // Initialized in this order, the inputs print as %arg0 for d through %arg5 for init.
  Value d = input("i8"), clk = input("!seq.clock"), en = input("i1"),
        rst = input("i1"), zero = input("i8"),
        init = input("!seq.immutable<i8>");
  StringAttr name = b.getStringAttr("r");
  hw::InnerSymAttr symbol = hw::InnerSymAttr::get(b.getStringAttr("s"));
};
} // namespace

TEST_F(RegisterTest, CompactBuildersMakeTheNameASymbol) {
  CompRegOp::create(b, d, clk);
  CompRegOp::create(b, d, clk, rst, zero, init);
  // An empty name still counts as a name and gives an empty symbol, unlike the unnamed builders
  // above.
  CompRegOp::create(b, d, clk, "");
  CompRegOp::create(b, d, clk, name);
  CompRegOp::create(b, d, clk, Twine("r") + Twine(1));
  CompRegOp::create(b, d, clk, rst, zero, StringRef("a"), init);
  CompRegClockEnabledOp::create(b, d, clk, en, "b");
  CompRegClockEnabledOp::create(b, d, clk, en, rst, zero, "c", init);
  EXPECT_EQ(body(), R"(%0 = seq.compreg %arg0, %arg1 : i8
%1 = seq.compreg %arg0, %arg1 reset %arg3, %arg4 initial %arg5 : i8
%2 = seq.compreg sym @"" name "" %arg0, %arg1 : i8
%r = seq.compreg sym @r %arg0, %arg1 : i8
%r1 = seq.compreg sym @r1 %arg0, %arg1 : i8
%a = seq.compreg sym @a %arg0, %arg1 reset %arg3, %arg4 initial %arg5 : i8
%b = seq.compreg.ce sym @b %arg0, %arg1, %arg2 : i8
%c = seq.compreg.ce sym @c %arg0, %arg1, %arg2 reset %arg3, %arg4 initial %arg5 : i8
)");
}

TEST_F(RegisterTest, FirRegBuilders) {
  // The symbol is passed separately from the name here, and the preset -1 prints as its unsigned
  // i8 value, 255.
  FirRegOp::create(b, d, clk, name, symbol, b.getI8IntegerAttr(-1));
  FirRegOp::create(b, d, clk, b.getStringAttr("a"), rst, zero,
                   hw::InnerSymAttr(), /*isAsync=*/true);
  EXPECT_EQ(body(),
            R"(%r = seq.firreg %arg0 clock %arg1 sym @s preset 255 : i8
%a = seq.firreg %arg0 clock %arg1 reset async %arg3, %arg4 : i8
)");

  // A string as preset can be built but not verified. This op stays in the circuit, so body() has
  // to run before it.
  EXPECT_EQ(verifierError(FirRegOp::create(b, d, clk, name, symbol, name)),
            "'seq.firreg' op attribute 'preset' failed to satisfy constraint: "
            "arbitrary integer attribute");
}

TEST_F(RegisterTest, FirRegWithoutANamePrintsButDoesNotVerify) {
  auto reg = FirRegOp::create(b, d, clk, StringAttr());
  // Without assumeVerified, the printer would verify the op first and fall back to the generic
  // form when that fails.
  EXPECT_EQ(print(reg, OpPrintingFlags().assumeVerified()),
            "%0 = seq.firreg %arg0 clock %arg1 : i8");
  EXPECT_EQ(verifierError(reg), "'seq.firreg' op requires attribute 'name'");
}

TEST_F(RegisterTest, InterfacesFindClockResetAndSymbol) {
  for (bool hasReset : {false, true}) {
    // Null operands stand for a missing reset, and the interfaces must return them as null.
    Value reset = hasReset ? rst : Value(), value = hasReset ? zero : Value();
    Operation *registers[] = {
        CompRegOp::create(b, d, clk, reset, value, init),
        CompRegClockEnabledOp::create(b, d, clk, en, reset, value, "r", init),
        ShiftRegOp::create(b, 2, d, clk, en, name, reset, value, d, symbol),
        FirRegOp::create(b, d, clk, name, reset, value)};
    for (Operation *reg : registers) {
      SCOPED_TRACE(print(reg));
      EXPECT_EQ(cast<Clocked>(reg).getClk(), clk);
      EXPECT_EQ(cast<Resettable>(reg).getReset(), reset);
      EXPECT_EQ(cast<Resettable>(reg).getResetValue(), value);
      EXPECT_EQ(cast<hw::InnerSymbolOpInterface>(reg).getTargetResult(),
                reg->getResult(0));
      EXPECT_TRUE(isSpeculatable(reg));
      // Only the FIR register has memory effects, yet all of these ops may be speculated.
      EXPECT_EQ(isMemoryEffectFree(reg), !isa<FirRegOp>(reg));
    }
  }
}

TEST_F(RegisterTest, StartValuesMayHaveAnotherType) {
  // An i1 register takes an i8 initial value, and below an i8 shift register takes an i1 one.
  CompRegOp::create(b, en, clk, Value(), Value(), init);
  ShiftRegOp::create(b, 2, d, clk, en, name, Value(), Value(), en, symbol);
  EXPECT_EQ(verifierError(*circuit), "");
}

// The canonicalizer would fold the clock and then the register first.
TEST_F(RegisterTest, PatternSeesAClockMadeFromAConstant) {
  // A clock held at constant true has no edges, so the register never loads d and can be replaced
  // by a constant.
  Value stopped = ToClockOp::create(b, hw::ConstantOp::create(b, APInt(1, 1)));
  auto reg = FirRegOp::create(b, d, stopped, name);
  PatternRewriter rewriter(&context);
  // A new rewriter has no insertion point; this one puts the replacement where the register stood.
  // The pattern erases reg, so it must not be used afterwards.
  rewriter.setInsertionPoint(reg);
  EXPECT_TRUE(succeeded(FirRegOp::canonicalize(reg, rewriter)));
  EXPECT_EQ(body(), R"(%0 = hw.constant true
%1 = seq.to_clock %0
%2 = hw.constant 0 : i8
%3 = hw.bitcast %2 : i8 to i8
)");
}
