#ifndef TAVRIN_SEQ_SEQCLOCKOPS_TD
#define TAVRIN_SEQ_SEQCLOCKOPS_TD

include "tavrin/seq/SeqOpBase.td"

def ClockDividerOp : SeqOp<"clock_div", [Pure]> {
  let summary = "Divide a clock by a power of two";
  let description = [{
    The output ticks once for every 2^`pow2` ticks of the input.

    Dividers in a row become one, unless their exponents sum past 64 bits.
    Where the sums overflow again and again, one run of the canonicalizer may
    end before all that can merge have merged; the circuit stays the same.
    Dividers that form a ring, or hang off one, are left as they are.

    ```mlir
    %eighth = seq.clock_div %clk by 3
    ```
  }];

  let arguments = (ins ClockType:$input, I64Attr:$pow2);
  let results = (outs ClockType:$output);
  let assemblyFormat = "$input `by` $pow2 attr-dict";
  let hasCanonicalizeMethod = 1;
}

def ClockGateOp : SeqOp<"clock_gate",
    [Pure, HasInnerSymbol, AllTypesMatch<["input", "output"]>]> {
  let summary = "Pass a clock while it is enabled";
  let description = [{
    The output follows the input while `enable` or `test_enable` is 1, and is
    low otherwise. An inner symbol names the gate itself, not its output.

    A gate folds to its input when it is always open, or when a gate further up
    the chain has the same enables. It folds to a low clock when it is always
    closed, or when its input is always low. An inner symbol does not stop these
    folds. A `test_enable` that is the `hw.constant` 0 is dropped.

    ```mlir
    %gated = seq.clock_gate %clk, %en
    %scanned = seq.clock_gate %clk, %en, %test sym @gate
    ```
  }];

  let arguments = (ins ClockType:$input, I1:$enable, Optional<I1>:$test_enable,
                       OptionalAttr<InnerSymAttr>:$inner_sym);
  let results = (outs ClockType:$output);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$enable), [{
      build($_builder, $_state, input, enable, ::mlir::Value(),
            ::tavrin::hw::InnerSymAttr());
    }]>
  ];
  let assemblyFormat = [{
    $input `,` $enable (`,` $test_enable^)? (`sym` $inner_sym^)? attr-dict
  }];
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def ClockInverterOp : SeqOp<"clock_inv", [Pure]> {
  let summary = "Invert a clock";
  let description = [{
    The output is high while the input is low, and low while it is high.
    Two inverters in a row cancel, and an inverted constant is a constant.

    ```mlir
    %falling = seq.clock_inv %clk
    ```
  }];

  let arguments = (ins ClockType:$input);
  let results = (outs ClockType:$output);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
}

def ClockMuxOp : SeqOp<"clock_mux", [Pure]> {
  let summary = "Choose one of two clocks";
  let description = [{
    The output is `trueClock` while `select` is 1, and `falseClock` while it is
    0. With a constant `select` it folds to the chosen clock.

    ```mlir
    %slow = seq.clock_div %clk by 4
    %core = seq.clock_mux %sel, %slow, %clk
    ```
  }];

  let arguments = (ins I1:$select, ClockType:$trueClock, ClockType:$falseClock);
  let results = (outs ClockType:$output);
  let assemblyFormat = "$select `,` $trueClock `,` $falseClock attr-dict";
  let hasFolder = 1;
}

def ConstClockOp : SeqOp<"const_clock", [Pure, ConstantLike]> {
  let summary = "A clock that never ticks";
  let description = [{
    The result stays at the given level, `low` or `high`. A clock that folds to
    a constant becomes this operation.

    ```mlir
    %stopped = seq.const_clock low
    ```
  }];

  let arguments = (ins ClockConstAttr:$value);
  let results = (outs ClockType:$result);
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
}

class ClockConversionOp<string mnemonic, Type from, Type to>
    : SeqOp<mnemonic, [Pure]> {
  let arguments = (ins from:$input);
  let results = (outs to:$output);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
  let hasCanonicalizeMethod = 1;
}

def FromClockOp : ClockConversionOp<"from_clock", ClockType, I1> {
  let summary = "Read a clock as a bit";
  let description = [{
    The output is 1 while the clock is high, and 0 while it is low. It undoes a
    `seq.to_clock`, and a constant clock gives a constant bit.

    ```mlir
    %level = seq.from_clock %clk
    ```
  }];
}

def ToClockOp : ClockConversionOp<"to_clock", I1, ClockType> {
  let summary = "Use a bit as a clock";
  let description = [{
    The output is high while the bit is 1, and low while it is 0. It undoes a
    `seq.from_clock`, and a constant bit gives a constant clock.

    ```mlir
    %strobe = seq.to_clock %bit
    ```
  }];
}

#endif // TAVRIN_SEQ_SEQCLOCKOPS_TD
