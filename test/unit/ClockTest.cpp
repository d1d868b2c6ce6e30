/*
 * Tests the inner symbol of a clock gate and the cancelling of opposite clock conversions. Both
 * tests build operations with the fixture's builder and then inspect them directly or as printed
 * text.
 */
#include "SeqTest.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

using ClockTest = SeqTest;

TEST_F(ClockTest, InnerSymbolNamesTheGateItself) {
  Value clk = input("!seq.clock"), enable = input("i1");
  auto gate = ClockGateOp::create(b, clk, enable);
  auto symbol = cast<hw::InnerSymbolOpInterface>(gate.getOperation());
  EXPECT_FALSE(symbol.supportsPerFieldSymbols());
  // No target result means that the symbol stands for the operation, not for its value.
  EXPECT_FALSE(symbol.getTargetResult());
  EXPECT_EQ(symbol.getInnerName(), std::nullopt);

  symbol.setInnerSymbol(b.getStringAttr("a"));
  EXPECT_EQ(body(), "%0 = seq.clock_gate %arg0, %arg1 sym @a\n");
  EXPECT_EQ(symbol.getInnerName(), "a");
  EXPECT_EQ(symbol.getInnerRef(),
            parseAttribute("#hw.inner_ref<@top, @a>", &context));

  // Setting an attribute without symbols clears it, so the reference is gone as well.
  symbol.setInnerSymbolAttr(hw::InnerSymAttr::get(&context, {}));
  EXPECT_FALSE(symbol.getInnerSymAttr());
  EXPECT_FALSE(symbol.getInnerRef());
}

// The canonicalizer folds first, so only a direct call reaches these patterns.
TEST_F(ClockTest, ConversionPatternsCancelWithoutFolding) {
  Value clk = input("!seq.clock"), bit = input("i1");
  // Each pair of conversions leads back to its source, and the gate uses both ends so that the
  // replacement is visible.
  auto toClock = ToClockOp::create(b, FromClockOp::create(b, clk));
  auto fromClock = FromClockOp::create(b, ToClockOp::create(b, bit));
  auto gate = ClockGateOp::create(b, toClock, fromClock);

  PatternRewriter rewriter(&context);
  EXPECT_TRUE(succeeded(ToClockOp::canonicalize(toClock, rewriter)));
  EXPECT_TRUE(succeeded(FromClockOp::canonicalize(fromClock, rewriter)));
  // The gate now reads the original inputs, past both conversions.
  EXPECT_EQ(gate.getInput(), clk);
  EXPECT_EQ(gate.getEnable(), bit);
}
