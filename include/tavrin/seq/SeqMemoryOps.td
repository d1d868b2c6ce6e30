#ifndef TAVRIN_SEQ_SEQMEMORYOPS_TD
#define TAVRIN_SEQ_SEQMEMORYOPS_TD

include "tavrin/hw/HWTypes.td"
include "tavrin/seq/SeqOpBase.td"

def HLMemOp : SeqOp<"hlmem", [Clocked, NamesItsResults]> {
  let summary = "A multi-dimensional memory";
  let description = [{
    Declares a memory with its clock and reset. The result is the handle that
    `seq.read` and `seq.write` take, and its type gives the shape and the type
    of an element.

    The name is written like a symbol but is none, and need not be unique. The
    memory and its ports never simplify.

    ```mlir
    %table = seq.hlmem @table %clk, %rst : <4x8xi32>
    ```
  }];

  let arguments = (ins ClockType:$clk, I1:$rst, StrAttr:$name);
  let results = (outs HLMemType:$memory);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$clk, "::mlir::Value":$rst,
                   "::llvm::StringRef":$name, "::llvm::ArrayRef<int64_t>":$shape,
                   "::mlir::Type":$elementType)>
  ];
  let assemblyFormat = [{
    custom<MemoryName>($name) $clk `,` $rst attr-dict `:`
    custom<HLMemType>(type($memory))
  }];
}

// Asks operand #0 rather than `$memory`, which makes this the check that
// refuses a `seq.read` whose memory group is empty.
def AddressesFitHLMem : PredOpTrait<
  "address bit widths should be identical to the clog2 of the shape of the "
  "HLMemType",
  CPred<"::tavrin::seq::isValidIndexValues($_op.getOperand(0), $addresses)">>;

def ReadPortOp : SegmentedOp<"read", [NamesItsResults, AddressesFitHLMem],
                             mayBeEmpty = ["memory"]> {
  let summary = "Read an element of a `seq.hlmem`";
  let description = [{
    The result is the element that the addresses, one for each dimension, select.
    `rdEn`, if given, enables the read. The dialect stores the `latency` of the
    port but does not interpret it.

    The verifier does not compare the result type with the element type.

    ```mlir
    %table = seq.hlmem @table %clk, %rst : <16x16xi8>
    %entry = seq.read %table[%addr, %addr] rden %en {latency = 1} : !seq.hlmem<16x16xi8>
    ```
  }];

  let arguments = (ins
    HLMemType:$memory,
    Variadic<HWIntegerType>:$addresses,
    Optional<I1>:$rdEn,
    I64Attr:$latency);
  let results = (outs AnyNonTokenType:$data);
  let builders = [
    // The result has the element type of the memory.
    OpBuilder<(ins "::mlir::Value":$memory, "::mlir::ValueRange":$addresses,
                   "::mlir::Value":$rdEn, "unsigned":$latency)>
  ];
  let hasCustomAssemblyFormat = 1;
}

def WritePortOp : SeqOp<"write",
    [TypesMatchWith<"type of 'value' matches element type of 'hlmemvalue'",
       "memory", "data",
       "::llvm::cast<::tavrin::seq::HLMemType>($_self).getElementType()">,
     AddressesFitHLMem]> {
  let summary = "Write an element of a `seq.hlmem`";
  let description = [{
    While `wrEn` is 1, stores `data` in the element that the addresses, one for
    each dimension, select. The dialect stores the `latency` of the port but
    does not interpret it.

    ```mlir
    %table = seq.hlmem @table %clk, %rst : <16xi8>
    seq.write %table[%addr] %d wren %en {latency = 1} : !seq.hlmem<16xi8>
    ```
  }];

  let arguments = (ins
    HLMemType:$memory,
    Variadic<HWIntegerType>:$addresses,
    AnyNonTokenType:$data,
    I1:$wrEn,
    I64Attr:$latency);
  let hasCustomAssemblyFormat = 1;
}

def FirMemOp : SeqOp<"firmem",
    [MemoryEffects<[MemAlloc]>, NamesItsResults, HasInnerSymbol]> {
  let summary = "A FIRRTL-flavoured memory";
  let description = [{
    Declares a memory of words. The result is the handle that its ports take.
    The read and the write latency come first. `ruw` then says what a read of a
    word that is being written gives (`undefined`, `old` or `new`), and `wuw`
    what two writes to one word leave (`undefined` or `port_order`). `init` gives
    the initial contents; `prefix` and `output_file` are kept for other tools.

    The name of the result is the memory's `name`, unless a `name` clause gives
    another. An inner symbol names the result.

    A memory that is never read is erased with its ports. So is one that is
    never written and has no `init`, and its reads become zero. Neither happens
    to a memory with an inner symbol, or with a user that is not a port.

    ```mlir
    %ram = seq.firmem 0, 1, old, port_order : <16 x 8, mask 2>
    %rom = seq.firmem sym @rom 1, 1, undefined, undefined
        {init = #seq.firmem.init<"boot.hex", false, true>} : <256 x 32>
    ```
  }];

  let arguments = (ins
    I32Attr:$readLatency,
    I32Attr:$writeLatency,
    RUWAttr:$ruw,
    WUWAttr:$wuw,
    OptionalAttr<StrAttr>:$name,
    OptionalAttr<InnerSymAttr>:$inner_sym,
    OptionalAttr<FirMemInitAttr>:$init,
    OptionalAttr<StrAttr>:$prefix,
    OptionalAttr<AnyAttr>:$output_file);
  let results = (outs FirMemType:$memory);
  let assemblyFormat = [{
    (`sym` $inner_sym^)? `` custom<ImplicitSSAName>($name)
    $readLatency `,` $writeLatency `,` $ruw `,` $wuw attr-dict `:`
    custom<FirMemType>(type($memory))
  }];
  let hasCanonicalizeMethod = 1;
}

// The value `name` has the type that `getter` of the memory type returns.
class HasPortType<string name, string getter>
    : CPred<"$" # name # ".getType() == getMemory().getType()." # getter # "()">;

def AddressFitsFirMem : PredOpTrait<
  "address type should match clog2 of memory depth",
  HasPortType<"address", "getAddressType">>;

def FirMemHasDataType : PredOpTrait<
  "memory width should not exceed that of the widest integer type",
  CPred<"getMemory().getType().getDataType()">>;

class DataFitsFirMem<list<string> names> : PredOpTrait<
  "data type should match memory width",
  And<!foreach(name, names, HasPortType<name, "getDataType">)>>;

// What the three ports have in common. `dataNames` are their values of the
// memory's data type.
class FirMemPort<list<MemoryEffect> effects, list<string> dataNames>
    : TraitList<[Clocked, MemoryEffects<effects>, AddressFitsFirMem,
                 FirMemHasDataType, DataFitsFirMem<dataNames>]>;

def FirMemReadOp : SeqOp<"firmem.read_port",
    [FirMemPort<[MemRead], ["data"]>,
     DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "Read a word of a `seq.firmem`";
  let description = [{
    The result is the word at `address`. A port without an `enable` is always
    enabled, so an `enable` that is the `hw.constant` 1 is dropped.

    ```mlir
    %ram = seq.firmem 0, 1, old, undefined : <16 x 8>
    %word = seq.firmem.read_port %ram[%addr], clock %clk enable %en : <16 x 8>
    ```
  }];

  let arguments = (ins
    FirMemType:$memory,
    AnySignlessInteger:$address,
    ClockType:$clk,
    Optional<I1>:$enable);
  let results = (outs AnySignlessInteger:$data);
  let assemblyFormat = [{
    $memory `[` $address `]` `,` `clock` $clk (`enable` $enable^)? attr-dict `:`
    custom<PortTypes>(type($memory), type($address), type($data))
  }];
  let hasCanonicalizeMethod = 1;
}

// A port that can write. `writeFormat` is what follows the `=`, and `dataTypes`
// are the types that the data type of the memory gives.
class FirMemWritingPortOp<string mnemonic, list<Trait> traits,
                          string writeFormat, string dataTypes>
    : SegmentedOp<mnemonic, traits> {
  let assemblyFormat = "$memory `[` $address `]` `=` " # writeFormat # [{
    `,` `clock` $clk (`enable` $enable^)? (`mask` $mask^)? attr-dict `:`
    custom<PortTypes>(type($memory), type($address), }] # dataTypes # [{)
    `` custom<MaskType>(ref($mask), type($mask))
  }];
  let hasVerifier = 1;
  let hasCanonicalizeMethod = 1;
}

def FirMemWriteOp : FirMemWritingPortOp<"firmem.write_port",
    [FirMemPort<[MemWrite], ["data"]>], "$data", "type($data)"> {
  let summary = "Write a word of a `seq.firmem`";
  let description = [{
    Stores `data` at `address` at each tick of `clk` at which `enable` is 1. If
    the memory type has a mask width, a `mask` of exactly that width may select
    the parts of the word to write.

    An `enable` or a `mask` that is an `hw.constant` of all ones is dropped. A
    port whose `enable` or `mask` is the `hw.constant` 0, or whose clock is
    constant, never writes. It is erased if its memory is a `seq.firmem` without
    an inner symbol, and left as it is otherwise.

    ```mlir
    %ram = seq.firmem 0, 1, old, undefined : <16 x 8, mask 2>
    seq.firmem.write_port %ram[%addr] = %d, clock %clk enable %en mask %mask
        : <16 x 8, mask 2>, i2
    ```
  }];

  let arguments = (ins
    FirMemType:$memory,
    AnySignlessInteger:$address,
    ClockType:$clk,
    Optional<I1>:$enable,
    AnySignlessInteger:$data,
    Optional<AnySignlessInteger>:$mask);
}

def FirMemReadWriteOp : FirMemWritingPortOp<"firmem.read_write_port",
    [FirMemPort<[MemRead, MemWrite], ["writeData", "readData"]>,
     DeclareOpInterfaceMethods<InferTypeOpInterface>],
    "$writeData `if` $mode", "type($writeData), type($readData)"> {
  let summary = "Read or write a word of a `seq.firmem`";
  let description = [{
    One port that reads like a `seq.firmem.read_port`, and writes like a
    `seq.firmem.write_port` while `mode` is 1.

    An `enable` or a `mask` that is an `hw.constant` of all ones is dropped. A
    port whose `enable`, `mask` or `mode` is the `hw.constant` 0, or whose clock
    is constant, never writes, and becomes a `seq.firmem.read_port`.

    ```mlir
    %ram = seq.firmem 0, 1, old, undefined : <16 x 8>
    %word = seq.firmem.read_write_port %ram[%addr] = %d if %sel, clock %clk : <16 x 8>
    ```
  }];

  let arguments = (ins
    FirMemType:$memory,
    AnySignlessInteger:$address,
    ClockType:$clk,
    Optional<I1>:$enable,
    AnySignlessInteger:$writeData,
    I1:$mode,
    Optional<AnySignlessInteger>:$mask);
  let results = (outs AnySignlessInteger:$readData);
}

defvar CountAttr = ConfinedAttr<I64Attr, [IntMinValue<0>]>;

// Takes the place of the generated builder with the same arguments, which would
// leave `resultSegmentSizes` at zero.
class FIFORangeBuilder<string countType> : OpBuilder<(ins
  "::mlir::TypeRange":$resultTypes, "::mlir::Value":$input,
  "::mlir::Value":$rdEn, "::mlir::Value":$wrEn, "::mlir::Value":$clk,
  "::mlir::Value":$rst, countType:$depth, countType:$rdLatency,
  "::mlir::IntegerAttr":$almostFullThreshold,
  "::mlir::IntegerAttr":$almostEmptyThreshold)>;

def FIFOOp : SeqOp<"fifo"> {
  let summary = "A first-in first-out buffer";
  let description = [{
    Holds up to `depth` values. `wrEn` puts `input` in, `rdEn` takes the oldest
    value out, and `rdLatency` is the latency of that read. The results are that
    value and the flags `full` and `empty`. The FIFO never simplifies.

    In the text, `almost_full` and `almost_empty` each give a threshold of at
    most `depth`, and add a flag of that name to the results. The verifier does
    not tie a threshold to its flag. Where they disagree, `resultSegmentSizes` is
    printed in the attribute dictionary: that text reads back as the same FIFO
    if it has as many flags as thresholds, and is refused otherwise.

    ```mlir
    %out, %full, %empty, %almostFull = seq.fifo depth 8 rd_latency 1 almost_full 6
        in %d rdEn %sel wrEn %en clk %clk rst %rst : i8
    ```
  }];

  let arguments = (ins
    AnyNonTokenType:$input,
    I1:$rdEn,
    I1:$wrEn,
    ClockType:$clk,
    I1:$rst,
    PositiveCountAttr:$depth,
    DefaultValuedOptionalAttr<CountAttr, "0">:$rdLatency,
    OptionalAttr<CountAttr>:$almostFullThreshold,
    OptionalAttr<CountAttr>:$almostEmptyThreshold);
  let results = (outs
    AnyNonTokenType:$output,
    I1:$full,
    I1:$empty,
    Optional<I1>:$almostFull,
    Optional<I1>:$almostEmpty);
  let traits = [
    AttrSizedResultSegments, SingleValueGroups<"Result", results>,
    NamesItsResults,
    TypesMatchWith<"Input type should match output type", "input", "output",
                   "$_self">];

  let builders = [FIFORangeBuilder<"::mlir::IntegerAttr">,
                  FIFORangeBuilder<"uint64_t">];
  let assemblyFormat = [{
    `depth` $depth (`rd_latency` $rdLatency^)?
    custom<FIFOAFThreshold>($almostFullThreshold, type($almostFull))
    custom<FIFOAEThreshold>($almostEmptyThreshold, type($almostEmpty))
    `in` $input `rdEn` $rdEn `wrEn` $wrEn `clk` $clk `rst` $rst
    `` custom<FIFOAttrDict>(attr-dict) `:` type($input)
  }];
  let hasVerifier = 1;
}

#endif // TAVRIN_SEQ_SEQMEMORYOPS_TD
