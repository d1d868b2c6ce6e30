// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @reset_without_value(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.compreg' op either reset and resetValue or neither must be specified}}
  %0 = seq.compreg %d, %clk reset %bit, : i8
}

// -----

hw.module @value_without_reset(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.compreg.ce' op either reset and resetValue or neither must be specified}}
  %0 = seq.compreg.ce %d, %clk, %bit reset , %d : i8
}

// -----

hw.module @reset_value_type(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.shiftreg' op reset value must be the same type as the input}}
  %0 = "seq.shiftreg"(%d, %clk, %bit, %bit, %bit) <{numElements = 2, operandSegmentSizes = array<i32: 1, 1, 1, 1, 1, 0>}> : (i8, !seq.clock, i1, i1, i1) -> i8
}

// -----

hw.module @data_type(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{failed to verify that all of {input, data} have same type}}
  %0 = "seq.compreg"(%d, %clk) <{operandSegmentSizes = array<i32: 1, 1, 0, 0, 0>}> : (i8, !seq.clock) -> i4
}

// -----

hw.module @initial_value_type(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{operand #2 must be an ImmutableType, but got 'i8'}}
  %0 = "seq.compreg"(%d, %clk, %d) <{operandSegmentSizes = array<i32: 1, 1, 0, 0, 1>}> : (i8, !seq.clock, i8) -> i8
}

// -----

hw.module @no_stages(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{attribute 'numElements' failed to satisfy constraint: 64-bit signless integer attribute whose minimum value is 1}}
  %0 = seq.shiftreg[0] %d, %clk, %bit : i8
}

// -----

hw.module @two_inputs(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{'seq.compreg' op operand group 'input' requires exactly 1 element, but found 2}}
  %0 = "seq.compreg"(%d, %clk) <{operandSegmentSizes = array<i32: 2, 0, 0, 0, 0>}> : (i8, !seq.clock) -> i8
}

// -----

hw.module @no_enable(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.compreg.ce' op operand group 'enable' requires exactly 1 element, but found 0}}
  %0 = seq.compreg.ce %d, %clk, %bit {operandSegmentSizes = array<i32: 1, 1, 0, 1, 0, 0>} : i8
}

// -----

hw.module @no_clock(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{operand group 'clk' requires exactly 1 element, but found 0}}
  %0 = seq.shiftreg[2] %d, %clk, %bit {operandSegmentSizes = array<i32: 1, 0, 2, 0, 0, 0>} : i8
}
