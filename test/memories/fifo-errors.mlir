// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @no_depth(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{attribute 'depth' failed to satisfy constraint: 64-bit signless integer attribute whose minimum value is 1}}
  %0:3 = seq.fifo depth 0 in %d rdEn %b wrEn %b clk %clk rst %b : i8
}

// -----

hw.module @both_too_high(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{almost full threshold must be <= FIFO depth}}
  %0:5 = seq.fifo depth 4 almost_full 5 almost_empty 5 in %d rdEn %b wrEn %b clk %clk rst %b : i8
}

// -----

hw.module @empty_too_high(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{almost empty threshold must be <= FIFO depth}}
  %0:4 = seq.fifo depth 4 almost_empty 5 in %d rdEn %b wrEn %b clk %clk rst %b : i8
}

// -----

hw.module @negative(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{attribute 'almostFullThreshold' failed to satisfy constraint: 64-bit signless integer attribute whose minimum value is 0}}
  %0:4 = seq.fifo depth 4 almost_full -1 in %d rdEn %b wrEn %b clk %clk rst %b : i8
}

// -----

hw.module @no_number(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+2 {{expected integer value after almost_full directive}}
  // expected-error @+1 {{expected integer value}}
  %0:4 = seq.fifo depth 4 almost_full in %d rdEn %b wrEn %b clk %clk rst %b : i8
}

// -----

hw.module @wrong_kind_in_dictionary(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+2 {{'seq.fifo' op attribute 'rdLatency' failed to satisfy constraint}}
  %0:3 = seq.fifo depth 4 in %d rdEn %b wrEn %b clk %clk rst %b
      {rdLatency = "1"} : i8
}

// -----

hw.module @output_type(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{failed to verify that Input type should match output type}}
  %0:3 = "seq.fifo"(%d, %b, %b, %clk, %b) <{depth = 4, resultSegmentSizes = array<i32: 1, 1, 1, 0, 0>}> : (i8, i1, i1, !seq.clock, i1) -> (i4, i1, i1)
}

// -----

hw.module @three_outputs(%d: i8, %b: i1, %clk: !seq.clock) {
  // expected-error @+1 {{result group 'output' requires exactly 1 element, but found 3}}
  %0:3 = "seq.fifo"(%d, %b, %b, %clk, %b) <{depth = 4, resultSegmentSizes = array<i32: 3, 0, 0, 0, 0>}> : (i8, i1, i1, !seq.clock, i1) -> (i8, i8, i8)
}
