// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @reset_kind(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{invalid reset, expected 'sync' or 'async'}}
  %0 = seq.firreg %d clock %clk reset %bit, %d : i8
}

// -----

hw.module @preset_missing(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{expected integer value}}
  %0 = seq.firreg %d clock %clk preset : i8
}

// -----

hw.module @preset_negative(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{preset value must not be negative}}
  %0 = seq.firreg %d clock %clk preset -1 : i8
}

// -----

hw.module @preset_too_large(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{preset value too large}}
  %0 = seq.firreg %d clock %clk preset 256 : i8
}

// -----

hw.module @preset_too_large_for_a_clock(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{preset value too large}}
  %0 = seq.firreg %clk clock %clk preset 2 : !seq.clock
}

// -----

hw.module @preset_without_width(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{cannot preset register of unknown width}}
  %0 = seq.firreg %0 clock %clk preset 0 : f32
}

// -----

hw.module @preset_wider_than_any_integer(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{cannot preset register of unknown width}}
  %0 = seq.firreg %0 clock %clk preset 0 : !hw.array<4000000 x i8>
}

// -----

hw.module @preset_width(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{preset type width must match register type}}
  %0 = seq.firreg %d clock %clk {preset = 1 : i4} : i8
}

// -----

hw.module @preset_kind(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{'seq.firreg' op attribute 'preset' failed to satisfy constraint: arbitrary integer attribute}}
  %0 = seq.firreg %d clock %clk {preset = "5"} : i8
}

// -----

hw.module @name_missing(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{requires attribute 'name'}}
  %0 = "seq.firreg"(%d, %clk) : (i8, !seq.clock) -> i8
}

// -----

hw.module @async_without_reset(%d: i8, %clk: !seq.clock) {
  // expected-error @+1 {{'seq.firreg' op must specify reset and reset value}}
  %0 = seq.firreg %d clock %clk {isAsync} : i8
}

// -----

hw.module @three_operands(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.firreg' op must specify reset and reset value}}
  %0 = "seq.firreg"(%d, %clk, %bit) <{name = ""}> : (i8, !seq.clock, i1) -> i8
}

// -----

hw.module @five_operands(%d: i8, %clk: !seq.clock, %bit: i1) {
  // expected-error @+1 {{'seq.firreg' op must specify reset and reset value}}
  %0 = "seq.firreg"(%d, %clk, %bit, %d, %d) <{name = ""}> : (i8, !seq.clock, i1, i8, i8) -> i8
}
