#ifndef TAVRIN_SEQ_SEQREGISTEROPS_TD
#define TAVRIN_SEQ_SEQREGISTEROPS_TD

include "tavrin/seq/SeqOpBase.td"

// A pure register with an optional name, an optional inner symbol on its
// result, and a `reset` that comes with a `resetValue` of the register's type.
// `operandFormat` covers the operands that are always there. `start` is the
// optional operand, written after `startKeyword`, that the register holds at
// first, and the directive `startType` derives its type.
class CompactRegisterOp<string mnemonic, string operandFormat,
                        string startKeyword = "initial",
                        string start = "$initialValue",
                        string startType = "ImmutableDataType",
                        string headFormat = "">
    : SegmentedOp<mnemonic,
        [Pure, Clocked, Resettable, NamesItsResults, HasInnerSymbol,
         AllTypesMatch<["input", "data"]>]> {
  let results = (outs AnyNonTokenType:$data);

  let assemblyFormat = !interleave([
    headFormat # "(`sym` $inner_sym^)? `` custom<ImplicitSSAName>($name)",
    operandFormat,
    "(`reset` $reset^ `,` $resetValue)?",
    "(`" # startKeyword # "` " # start # "^)?",
    "attr-dict `` custom<NoProperties>(prop-dict) `:` type($data)",
    "custom<DataType>(ref(type($data)), ref($resetValue), type($resetValue))",
    "custom<" # startType # ">(ref(type($data)), ref(" # start # "), type(" #
        start # "))"
  ], "\n");
  let hasVerifier = 1;

  let extraClassDefinition = [{
    ::llvm::LogicalResult $cppClass::verify() { return verifyResets(*this); }

    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setName) {
      if (::std::optional<::llvm::StringRef> name = getName())
        setName(getData(), *name);
    }

    ::std::optional<size_t> $cppClass::getTargetResultIndex() { return 0; }
  }];
}

def CompRegOp : CompactRegisterOp<"compreg", "$input `,` $clk"> {
  let summary = "A register";
  let description = [{
    `data` takes the value of `input` at each tick of `clk`. With a `reset`, the
    register is reset to `resetValue`, which has the type of `input`. With an
    `initialValue`, it starts with that value. The verifier does not compare the
    inner type of `initialValue` with the register's.

    The name of the result is the register's `name`, unless a `name` clause
    gives another. An inner symbol names the result. The register never
    simplifies.

    ```mlir
    %plain = seq.compreg %d, %clk : i8
    %count = seq.compreg sym @count %d, %clk reset %rst, %zero initial %init : i8
    %other = seq.compreg name "not an SSA name" %d, %clk : i8
    ```
  }];

  let arguments = (ins
    AnyNonTokenType:$input,
    ClockType:$clk,
    OptionalAttr<StrAttr>:$name,
    Optional<I1>:$reset,
    Optional<AnyNonTokenType>:$resetValue,
    Optional<ImmutableType>:$initialValue,
    OptionalAttr<InnerSymAttr>:$inner_sym);

  // A builder that takes a name also makes it the inner symbol.
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   "::tavrin::StringAttrOrRef":$name)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   "::mlir::Value":$reset, "::mlir::Value":$resetValue,
                   CArg<"::mlir::Value", "{}">:$initialValue)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   "::mlir::Value":$reset, "::mlir::Value":$resetValue,
                   "::tavrin::StringAttrOrRef":$name,
                   CArg<"::mlir::Value", "{}">:$initialValue)>
  ];
}

def CompRegClockEnabledOp
    : CompactRegisterOp<"compreg.ce", "$input `,` $clk `,` $enable"> {
  let summary = "A register with a clock enable";
  let description = [{
    Like `seq.compreg`, but `data` takes the value of `input` only at the ticks
    at which `enable` is 1.

    A `comb.mux` or `arith.select` in front of `input` that selects on `enable`
    is bypassed. With an `enable` that is constantly 1, the register becomes a
    `seq.compreg`, without its discardable attributes.

    ```mlir
    %held = seq.compreg.ce %d, %clk, %en reset %rst, %zero : i8
    ```
  }];

  let arguments = (ins
    AnyNonTokenType:$input,
    ClockType:$clk,
    I1:$enable,
    OptionalAttr<StrAttr>:$name,
    Optional<I1>:$reset,
    Optional<AnyNonTokenType>:$resetValue,
    Optional<ImmutableType>:$initialValue,
    OptionalAttr<InnerSymAttr>:$inner_sym);

  // These also make the name the inner symbol.
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   "::mlir::Value":$enable, "::llvm::StringRef":$name)>,
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$clk,
                   "::mlir::Value":$enable, "::mlir::Value":$reset,
                   "::mlir::Value":$resetValue, "::llvm::StringRef":$name,
                   CArg<"::mlir::Value", "{}">:$initialValue)>
  ];
  let hasCanonicalizeMethod = 1;
}

def ShiftRegOp : CompactRegisterOp<"shiftreg", "$input `,` $clk `,` $enable",
    startKeyword = "powerOn", start = "$powerOnValue", startType = "DataType",
    headFormat = "`[` $numElements `]` "> {
  let summary = "A shift register";
  let description = [{
    A row of `numElements` stages that shift at each tick of `clk` at which
    `enable` is 1. `input` enters the first stage, and `data` is the last.

    The reset, the name and the inner symbol are those of `seq.compreg`.
    `powerOnValue` is what the stages start with; the verifier does not compare
    its type with the register's. The register never simplifies.

    ```mlir
    %late = seq.shiftreg[3] %d, %clk, %en reset %rst, %zero powerOn %zero : i8
    ```
  }];

  let arguments = (ins
    PositiveCountAttr:$numElements,
    AnyNonTokenType:$input,
    ClockType:$clk,
    I1:$enable,
    OptionalAttr<StrAttr>:$name,
    Optional<I1>:$reset,
    Optional<AnyNonTokenType>:$resetValue,
    Optional<AnyNonTokenType>:$powerOnValue,
    OptionalAttr<InnerSymAttr>:$inner_sym);
}

def FirRegOp : SeqOp<"firreg",
    [AlwaysSpeculatable, MemoryEffects<[MemWrite, MemRead, MemAlloc]>, Clocked,
     Resettable, NamesItsResults, HasInnerSymbol, SameVariadicOperandSize,
     AllTypesMatch<["next", "data"]>]> {
  let summary = "A named register with a synchronous or asynchronous reset";
  let description = [{
    `data` takes the value of `next` at each tick of `clk`. With a `reset`, the
    register is reset to `resetValue`: at a tick if the reset is `sync`, and at
    once if it is `async`. `preset` gives its bits before the first tick. The
    verifier does not compare the type of `resetValue` with the register's.

    The name of the result is the register's `name`, unless the attribute
    dictionary gives another. An inner symbol names the result. The preset is
    printed as an unsigned decimal, or in the attribute dictionary if it has
    more than 65,536 bits and the top one is set.

    A reset that is the `hw.constant` 0 is dropped. Beyond that, only a register
    without an inner symbol simplifies:

    - With no preset, a reset that is always asserted folds the register to
      `resetValue`, even when the reset is synchronous and that value is not a
      constant.
    - A register that feeds itself, or whose clock never ticks, becomes its
      constant reset value, its preset, or zero. It stays if it has a reset
      value and a preset that differ. Under `--canonicalize`, a register of
      array type with no reset is not replaced just because its clock never
      ticks, unless that clock is a `seq.to_clock` that has not been folded yet.
    - With no preset, a register whose `comb.mux` chooses between its own value
      and one constant becomes that constant, unless it resets to another.
    - With no reset and no preset, the elements of an array of signless integers
      that are only ever fed back become zero, but only from the first tick on.

    A register that is rebuilt on the way loses its discardable attributes.

    ```mlir
    %plain = seq.firreg %d clock %clk : i8
    %state = seq.firreg %d clock %clk sym @state reset async %rst, %zero preset 5 : i8
    ```
  }];

  let arguments = (ins
    AnyNonTokenType:$next,
    ClockType:$clk,
    StrAttr:$name,
    OptionalAttr<InnerSymAttr>:$inner_sym,
    OptionalAttr<APIntAttr>:$preset,
    Optional<I1>:$reset,
    Optional<AnyNonTokenType>:$resetValue,
    UnitAttr:$isAsync);
  let results = (outs AnyNonTokenType:$data);

  let builders = [
    OpBuilder<(ins "::mlir::Value":$next, "::mlir::Value":$clk,
                   "::mlir::StringAttr":$name,
                   CArg<"::tavrin::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"::mlir::Attribute", "{}">:$preset)>,
    OpBuilder<(ins "::mlir::Value":$next, "::mlir::Value":$clk,
                   "::mlir::StringAttr":$name, "::mlir::Value":$reset,
                   "::mlir::Value":$resetValue,
                   CArg<"::tavrin::hw::InnerSymAttr", "{}">:$innerSym,
                   CArg<"bool", "false">:$isAsync)>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def InitialOp : SeqOp<"initial",
    [SingleBlockImplicitTerminator<"YieldOp">, RecursivelySpeculatable,
     RecursiveMemoryEffects, IsolatedFromAbove]> {
  let summary = "Compute values once, at initialisation";
  let description = [{
    The body runs once, and the values that it yields become the results, each
    as a `!seq.immutable`. It sees nothing from outside but the inputs, which
    are other initial values and arrive as block arguments of their inner types.

    ```mlir
    %seed = seq.initial() {
      %five = hw.constant 5 : i8
      seq.yield %five : i8
    } : () -> !seq.immutable<i8>
    %twice = seq.initial(%seed) {
    ^bb0(%x: i8):
      %sum = arith.addi %x, %x : i8
      seq.yield %sum : i8
    } : (!seq.immutable<i8>) -> !seq.immutable<i8>
    ```
  }];

  let arguments = (ins Variadic<ImmutableType>:$inputs);
  let results = (outs Variadic<ImmutableType>:$results);
  let regions = (region SizedRegion<1>:$body);

  let builders = [
    // `buildBody` runs with the builder inside the body, and must create the
    // `seq.yield`. Inputs and their block arguments are added afterwards.
    OpBuilder<(ins "::mlir::TypeRange":$innerTypes,
                   CArg<"::std::function<void()>", "{}">:$buildBody)>
  ];
  let skipDefaultBuilders = 1;
  let assemblyFormat = [{
    `(` $inputs `)` $body attr-dict `:` functional-type($inputs, results)
  }];
  let hasVerifier = 1;
}

def YieldOp : SeqOp<"yield", [HasParent<"InitialOp">, Pure, Terminator]> {
  let summary = "Give the results of a `seq.initial`";
  let description = [{
    Ends the body of a `seq.initial`, with one operand for each of its results.
    The text may leave out a `seq.yield` that has no operands.

    ```mlir
    %start = seq.initial() {
      %one = hw.constant true
      seq.yield %one : i1
    } : () -> !seq.immutable<i1>
    ```
  }];

  let arguments = (ins Variadic<AnyNonTokenType>:$operands);
  let builders = [OpBuilder<(ins), [{ /* No operands. */ }]>];
  let assemblyFormat = "attr-dict ($operands^ `:` type($operands))?";
}

def FromImmutableOp : SeqOp<"from_immutable", [Pure]> {
  let summary = "Use an initial value in ordinary logic";
  let description = [{
    The output is the value that was fixed at initialisation. The verifier does
    not compare its type with the inner type of the input.

    ```mlir
    %value = seq.from_immutable %init : (!seq.immutable<i8>) -> i8
    ```
  }];

  let arguments = (ins ImmutableType:$input);
  let results = (outs AnyNonTokenType:$output);
  let assemblyFormat = "$input attr-dict `:` functional-type(operands, results)";
}

#endif // TAVRIN_SEQ_SEQREGISTEROPS_TD
