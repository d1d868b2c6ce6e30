/*
 * Tests what the dialect registers and guarantees as a whole: loading, memory types, enum numbers,
 * constants and the list of operations. Types are mostly parsed from text by the fixture and
 * compared for equality, which works because MLIR keeps one instance of equal types per context.
 * Several tests fix results that other code or stored files depend on, so a changed expectation
 * here is a changed contract.
 */
#include "SeqTest.h"

#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

using DialectTest = SeqTest;

TEST_F(DialectTest, LoadsNoOtherDialect) {
  // A new context is needed, since the fixture's own already has dialects loaded.
  MLIRContext fresh(MLIRContext::Threading::DISABLED);
  size_t before = fresh.getLoadedDialects().size();
  fresh.loadDialect<SeqDialect>();
  // The count starts above zero because a context always loads the builtin dialect. One more means
  // that `seq` pulled in nothing else.
  EXPECT_EQ(fresh.getLoadedDialects().size(), before + 1);
}

// Addresses need the base-two logarithm of the size, rounded up: 1024 entries take 10 bits and
// 1025 take 11. With one entry, `hlmem` has a zero-width address while `firmem` keeps one bit.
// Zero and negative sizes must still give a result; the expected widths are those of the size read
// as unsigned, so `INT64_MIN` is 2^63 and takes 63 bits.
TEST_F(DialectTest, AddressWidths) {
  struct {
    int64_t size;
    unsigned hlmem, firmem;
  } cases[] = {{1, 0, 1},    {2, 1, 1},          {3, 2, 2},      {4, 2, 2},
               {5, 3, 3},    {1024, 10, 10},     {1025, 11, 11}, {0, 64, 64},
               {-1, 64, 64}, {INT64_MIN, 63, 63}};
  for (auto [size, hlmem, firmem] : cases) {
    SCOPED_TRACE(size);
    // The second dimension stays at 8, hence the constant `i3`.
    EXPECT_EQ(HLMemType::get(&context, {size, 8}, type("i8")).getAddressTypes(),
              (SmallVector<Type>{b.getIntegerType(hlmem), type("i3")}));
    EXPECT_EQ(FirMemType::get(&context, size, 8, std::nullopt).getAddressType(),
              b.getIntegerType(firmem));
  }
}

TEST_F(DialectTest, OnlyGetCheckedRefusesAnEmptyShape) {
  Type i8 = type("i8"), i32 = type("i32"), empty = type("!seq.hlmem<i32>");
  ArrayRef<int64_t> none;
  // Three unchecked ways to reach a memory without dimensions: building it, cloning with an empty
  // shape, and replacing the element type of one that was parsed.
  EXPECT_EQ(HLMemType::get(&context, none, i32), empty);
  EXPECT_EQ(cast<ShapedType>(type("!seq.hlmem<4xi8>")).cloneWith(none, i32),
            empty);
  EXPECT_EQ(type("!seq.hlmem<i8>").replace([&](IntegerType) { return i32; }),
            empty);
  // None of them may have emitted a diagnostic.
  EXPECT_EQ(errors, "");

  auto emit = [&] { return emitError(b.getLoc()); };
  // The checked way returns null and reports the reason through `emit`.
  EXPECT_FALSE(HLMemType::getChecked(emit, &context, none, i32));
  EXPECT_EQ(errors, "shape must have at least one dimension.");
  EXPECT_EQ(HLMemType::getChecked(emit, &context, ArrayRef<int64_t>{4}, i8),
            type("!seq.hlmem<4xi8>"));
}

TEST_F(DialectTest, CloneWithKeepsTheShapeUnlessGivenOne) {
  auto memory = cast<ShapedType>(type("!seq.hlmem<4x8xi32>"));
  // `std::nullopt` means that no shape is given, unlike the empty shape above, which removes the
  // dimensions.
  EXPECT_EQ(memory.cloneWith(std::nullopt, type("i1")),
            type("!seq.hlmem<4x8xi1>"));
}

TEST_F(DialectTest, IsClockOrI1Type) {
  for (const char *text :
       {"!seq.clock", "i1", R"(!hw.alias<"a", !hw.alias<"b", !seq.clock>>)"})
    EXPECT_TRUE(isClockOrI1Type(type(text))) << text;
  // Near misses: other widths, a signed integer, and an array that holds a single `i1`.
  for (const char *text : {"i0", "i2", "si1", "!hw.array<1 x i1>"})
    EXPECT_FALSE(isClockOrI1Type(type(text))) << text;
}

TEST_F(DialectTest, EnumsKeepTheNumbersThatFilesStore) {
  // Compares with plain `i32` attributes, so renumbering a case fails here even if its keyword
  // stays the same.
  EXPECT_EQ(RUWAttr::get(&context, *symbolizeRUW("old")),
            b.getI32IntegerAttr(1));
  EXPECT_EQ(RUWAttr::get(&context, *symbolizeRUW("new")),
            b.getI32IntegerAttr(2));
  EXPECT_EQ(WUWAttr::get(&context, *symbolizeWUW("port_order")),
            b.getI32IntegerAttr(1));
  EXPECT_EQ(symbolizeClockConst("high"), symbolizeClockConst(1));
}

TEST_F(DialectTest, MaterializesIntegersAndClocksOnly) {
  Attribute five = b.getI8IntegerAttr(5), noBits = b.getZeroAttr(type("i0"));
  auto high = ClockConstAttr::get(&context, ClockConst::High);
  EXPECT_EQ(cast<TypedAttr>(high).getType(), type("!seq.clock"));

  // The first six requests can be met, the last five cannot. Clocks and integers do not convert
  // into each other, and an alias of the clock type is refused too.
  std::pair<Attribute, const char *> requests[] = {
      {five, "i8"},
      {five, "ui8"},
      {high, "!seq.clock"},
      {noBits, "i0"},
      {noBits, "i8"},
      {noBits, "i128"},
      {five, "!seq.clock"},
      {five, "index"},
      {high, "i1"},
      {high, R"(!hw.alias<"c", !seq.clock>)"},
      {b.getStringAttr("5"), "i8"}};
  auto *dialect = context.getLoadedDialect<SeqDialect>();
  unsigned made = 0;
  for (auto [value, text] : requests)
    made += !!dialect->materializeConstant(b, value, type(text), b.getLoc());
  EXPECT_EQ(made, 6U);
  // The value without bits is widened with zeros, even to 128 bits.
  EXPECT_EQ(body(), "%0 = hw.constant 5 : i8\n"
                    "%1 = hw.constant 5 : ui8\n"
                    "%2 = seq.const_clock high\n"
                    "%3 = hw.constant 0 : i0\n"
                    "%4 = hw.constant 0 : i8\n"
                    "%5 = hw.constant 0 : i128\n");
}

TEST_F(DialectTest, RegistersEachOperationWithItsProperties) {
  std::vector<std::string> operations;
  for (RegisteredOperationName op :
       context.getRegisteredOperationsByDialect("seq")) {
    std::string &entry = operations.emplace_back(op.stripDialect());
    // Builds one line for each operation: its name without the dialect prefix, followed by its
    // attribute names.
    for (StringAttr property : op.getAttributeNames())
      entry += " " + property.str();
  }
  // Whole lines are sorted, and a space sorts before a dot, so `compreg` with its properties comes
  // before `compreg.ce`.
  llvm::sort(operations);
  EXPECT_EQ(llvm::join(operations, "\n"), R"(clock_div pow2
clock_gate inner_sym
clock_inv
clock_mux
compreg inner_sym name operandSegmentSizes
compreg.ce inner_sym name operandSegmentSizes
const_clock value
fifo almostEmptyThreshold almostFullThreshold depth rdLatency
firmem init inner_sym name output_file prefix readLatency ruw writeLatency wuw
firmem.read_port
firmem.read_write_port operandSegmentSizes
firmem.write_port operandSegmentSizes
firreg inner_sym isAsync name preset
from_clock
from_immutable
hlmem name
initial
read latency operandSegmentSizes
shiftreg inner_sym name numElements operandSegmentSizes
to_clock
write latency
yield)");
}
