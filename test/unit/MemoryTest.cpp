/*
 * Exercises memory and FIFO ops through their builders, type inference, verifier, printer and
 * parser, and reads FirMemory from the attributes of a generated module. The first fixture adds
 * shared inputs to the empty circuit, in which the tests build ops and inspect them. The second
 * parses one generated module, whose attributes a test may change before it constructs FirMemory.
 * Tables and loops cover combinations of types, flags and thresholds.
 */
#include "SeqTest.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

namespace {
class MemoryTest : public SeqTest {
protected:
  // Each call appends a block argument, so declaration order fixes the printed names: clk is
  // %arg0, bit %arg1, address %arg2 and data %arg3.
  Value clk = input("!seq.clock"), bit = input("i1"), address = input("i4"),
        data = input("i8");
};
} // namespace

TEST_F(MemoryTest, IsValidIndexValues) {
  // Each dimension takes one address, just wide enough for its size: 4x8 needs 2 and 3 bits, of
  // any signedness, and size 1 needs i0. Both addresses tried for size 0 are refused. A memory
  // without dimensions takes no address, while a type that is no memory fails even with none.
  struct {
    const char *memory;
    std::vector<const char *> addresses;
    bool valid;
  } cases[] = {{"!seq.hlmem<4x8xi32>", {"i2", "i3"}, true},
               {"!seq.hlmem<4x8xi32>", {"si2", "ui3"}, true},
               {"!seq.hlmem<4x8xi32>", {"i3", "i3"}, false},
               {"!seq.hlmem<4x8xi32>", {"i2"}, false},
               {"!seq.hlmem<4x8xi32>", {"i2", "i3", "i3"}, false},
               {"!seq.hlmem<1xi8>", {"i0"}, true},
               {"!seq.hlmem<1xi8>", {"i1"}, false},
               {"!seq.hlmem<0xi8>", {"index"}, false},
               {"!seq.hlmem<0xi8>", {"f64"}, false},
               {"!seq.hlmem<i8>", {}, true},
               {"i8", {}, false}};
  for (auto [index, test] : llvm::enumerate(cases)) {
    SmallVector<Value> addresses;
    for (const char *text : test.addresses)
      addresses.push_back(input(text));
    EXPECT_EQ(isValidIndexValues(input(test.memory), addresses), test.valid)
        << "case " << index;
  }
}

TEST_F(MemoryTest, HLMemBuildersDeriveTheTypes) {
  auto memory = HLMemOp::create(b, clk, bit, "m", {16}, data.getType());
  // The null Value leaves out the optional read enable, and the result type comes from the memory.
  ReadPortOp::create(b, memory, address, Value(), 2);
  EXPECT_EQ(cast<Clocked>(*memory).getClk(), clk);
  EXPECT_EQ(body(), R"(%m = seq.hlmem @m %arg0, %arg1 : <16xi8>
%m_rdata = seq.read %m[%arg2] {latency = 2 : i64} : !seq.hlmem<16xi8>
)");
}

TEST_F(MemoryTest, EffectsAndClocks) {
  auto memory = FirMemOp::create(b, type("!seq.firmem<16 x 8>"), 0, 1, RUW::Old,
                                 WUW::Undefined, {}, {}, {}, {}, {});
  // MLIR keeps one instance for each effect kind, so comparing pointers is enough.
  MemoryEffects::Effect *read = MemoryEffects::Read::get(),
                        *write = MemoryEffects::Write::get(),
                        *allocate = MemoryEffects::Allocate::get();
  std::pair<Operation *, SmallVector<MemoryEffects::Effect *>> cases[] = {
      {memory, {allocate}},
      {FirMemReadOp::create(b, memory, address, clk, bit), {read}},
      {FirMemWriteOp::create(b, memory, address, clk, bit, data, {}), {write}},
      {FirMemReadWriteOp::create(b, memory, address, clk, {}, data, bit, {}),
       {read, write}},
      {FirRegOp::create(b, data, clk, b.getStringAttr("")),
       {write, read, allocate}}};
  EXPECT_EQ(verifierError(*circuit), "");

  for (auto &[op, expected] : cases) {
    SCOPED_TRACE(print(op));
    SmallVector<MemoryEffects::EffectInstance> effects;
    cast<MemoryEffectOpInterface>(op).getEffects(effects);
    // Effects must match in number and order, as all_of_zip fails on different lengths. None may
    // be tied to a particular value.
    EXPECT_TRUE(llvm::all_of_zip(effects, expected, [](auto &got, auto *kind) {
      return got.getEffect() == kind && !got.getValue();
    }));
    if (op != memory) {
      EXPECT_EQ(cast<Clocked>(op).getClk(), clk);
    }
  }
}

TEST_F(MemoryTest, InferenceRefusesDataThatNoIntegerHolds) {
  SmallVector<Type> types;
  // The width 16777216 is 2^24, one more than MLIR's widest integer type. Calling inference
  // directly creates no op.
  EXPECT_TRUE(failed(FirMemReadOp::inferReturnTypes(
      &context, b.getLoc(), input("!seq.firmem<16 x 16777216>"), {}, nullptr,
      {}, types)));
  EXPECT_EQ(errors,
            "memory width should not exceed that of the widest integer type");
}

TEST_F(MemoryTest, FIFORangeBuildersTellTheFlagsApart) {
  IntegerAttr none, two = b.getI64IntegerAttr(2);
  struct {
    // Number of optional flag results after the three fixed ones. With one flag the thresholds
    // decide which it is: an empty threshold alone makes it almostEmpty, and the other
    // combinations make it almostFull. Thresholds without flags are accepted too.
    unsigned flags;
    IntegerAttr fullThreshold, emptyThreshold;
    bool hasFull, hasEmpty;
  } cases[] = {{0, none, none, false, false}, {0, two, two, false, false},
               {1, two, none, true, false},   {1, none, two, false, true},
               {1, two, two, true, false},    {1, none, none, true, false},
               {2, two, two, true, true}};
  for (auto [index, test] : llvm::enumerate(cases)) {
    SCOPED_TRACE(index);
    SmallVector<Type> types(3 + test.flags, b.getI1Type());
    auto fifo = FIFOOp::create(b, types, bit, bit, bit, clk, bit, 4, 1,
                               test.fullThreshold, test.emptyThreshold);
    ASSERT_EQ(verifierError(fifo), "");
    EXPECT_EQ(bool(fifo.getAlmostFull()), test.hasFull);
    EXPECT_EQ(bool(fifo.getAlmostEmpty()), test.hasEmpty);
    EXPECT_EQ(fifo.getDepth(), 4U);
    EXPECT_EQ(fifo.getRdLatency(), 1U);
  }
}

TEST_F(MemoryTest, FIFONeverReadsBackAsAnother) {
  Type i1 = b.getI1Type();
  IntegerAttr none, two = b.getI64IntegerAttr(2);
  for (unsigned pairing = 0; pairing < 16; ++pairing) {
    // The four bits choose the flags and thresholds independently. Pairing 9 has the full flag
    // with the empty threshold; the counts agree, so it must read back unchanged. Pairing 1 has a
    // flag but no threshold, so its text must be rejected.
    bool fullFlag = pairing & 1, emptyFlag = pairing & 2,
         fullThreshold = pairing & 4, emptyThreshold = pairing & 8;
    // The owning reference erases the FIFO after each round, so the printed circuit holds just the
    // current one.
    OwningOpRef<FIFOOp> fifo =
        FIFOOp::create(b, i1, i1, i1, fullFlag ? i1 : Type(),
                       emptyFlag ? i1 : Type(), bit, bit, bit, clk, bit, 4, 1,
                       fullThreshold ? two : none, emptyThreshold ? two : none);
    ASSERT_EQ(verifierError(*circuit), "");
    std::string text = print(*circuit);
    SCOPED_TRACE(text);

    OwningOpRef<Operation *> copy = parseSourceString(text, &context);
    // The verifierError call above cleared errors, so whatever is there now comes from parsing.
    EXPECT_EQ(bool(copy), errors.empty());
    EXPECT_EQ(bool(copy),
              fullFlag + emptyFlag == fullThreshold + emptyThreshold);
    if (copy) {
      EXPECT_EQ(copy->getRegion(0).front().front().getAttrDictionary(),
                fifo.get()->getAttrDictionary());
    }
  }
}

namespace {
class FirMemoryTest : public SeqTest {
protected:
  OwningOpRef<Operation *> owner = parseSourceString(R"(
        hw.generated_module @ram {
          numReadPorts = 1 : i32, numWritePorts = 2 : i32,
          numReadWritePorts = 3 : i32, readLatency = 4 : i32,
          writeLatency = 5 : i128, width = -2 : i8, depth = -2 : i8,
          readUnderWrite = 2 : i32, writeUnderWrite = 1 : i32,
          initFilename = "boot.hex", initIsBinary = true, initIsInline = false,
          maskGran = "none", writeClockIDs = 0
        })",
                                                     &context);
  // Refers to the op that owner holds, so owner must be declared first.
  hw::HWModuleGeneratedOp op = cast<hw::HWModuleGeneratedOp>(*owner);
};
} // namespace

TEST_F(FirMemoryTest, ReadsEachField) {
  FirMemory memory(op);
  EXPECT_EQ(std::tie(memory.numReadPorts, memory.numWritePorts,
                     memory.numReadWritePorts, memory.readLatency,
                     memory.writeLatency),
            std::tuple(1U, 2U, 3U, 4U, 5U));
  // Both attributes are -2 in i8, but width is read without sign, giving 254, while depth is
  // sign-extended to 2^64 - 2.
  EXPECT_EQ(memory.width, 254U);
  EXPECT_EQ(memory.depth, uint64_t(-2));
  // The string "none" is no integer, so the granularity falls back to the full width.
  EXPECT_EQ(memory.maskGran, memory.width);
  EXPECT_EQ(memory.readUnderWrite, RUW::New);
  EXPECT_EQ(memory.writeUnderWrite, WUW::PortOrder);
  // A plain integer in place of an array yields no clock IDs.
  EXPECT_TRUE(memory.writeClockIDs.empty());
  EXPECT_EQ(memory.initFilename, "boot.hex");
  EXPECT_TRUE(memory.initIsBinary);
  EXPECT_FALSE(memory.initIsInline);
}

TEST_F(FirMemoryTest, ReadsTheOptionalFields) {
  op->setAttr("maskGran", b.getI32IntegerAttr(8));
  // IDs are cut to 32 bits: 0x100000007 loses its top bit and becomes 7, while -1 stays -1.
  op->setAttr("writeClockIDs", b.getI64ArrayAttr({0x100000007, -1}));
  FirMemory memory(op);
  EXPECT_EQ(memory.maskGran, 8U);
  EXPECT_EQ(memory.writeClockIDs, (SmallVector<int32_t>{7, -1}));
}

TEST_F(FirMemoryTest, NamesAMissingAttribute) {
  op->removeAttr("readLatency");
  // Braces matter here: FirMemory(op) as a statement would declare a variable named op.
  EXPECT_DEATH(FirMemory{op}, "attribute 'readLatency' is missing");
}
