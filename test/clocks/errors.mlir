// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @pow2_missing(%clk: !seq.clock) {
  // expected-error @+1 {{'seq.clock_div' op requires attribute 'pow2'}}
  %0 = "seq.clock_div"(%clk) : (!seq.clock) -> !seq.clock
}

// -----

hw.module @pow2_narrow(%clk: !seq.clock) {
  // expected-error @+1 {{attribute 'pow2' failed to satisfy constraint: 64-bit signless integer attribute}}
  %0 = "seq.clock_div"(%clk) <{pow2 = 3 : i32}> : (!seq.clock) -> !seq.clock
}

// -----

hw.module @alias_is_no_clock(%clk: !hw.alias<"c", !seq.clock>) {
  // expected-error @+1 {{operand #0 must be A type for clock-carrying wires, but got '!hw.alias}}
  %0 = "seq.clock_inv"(%clk) : (!hw.alias<"c", !seq.clock>) -> !seq.clock
}

// -----

hw.module @signed_bit(%bit: si1) {
  // expected-error @+1 {{operand #0 must be 1-bit signless integer, but got 'si1'}}
  %0 = "seq.to_clock"(%bit) : (si1) -> !seq.clock
}

// -----

hw.module @result(%clk: !seq.clock) {
  // expected-error @+1 {{result #0 must be 1-bit signless integer, but got 'i2'}}
  %0 = "seq.from_clock"(%clk) : (!seq.clock) -> i2
}

// -----

hw.module @two_test_enables(%clk: !seq.clock, %en: i1) {
  // expected-error @+1 {{operand group starting at #2 requires 0 or 1 element, but found 2}}
  %0 = "seq.clock_gate"(%clk, %en, %en, %en) : (!seq.clock, i1, i1, i1) -> !seq.clock
}

// -----

hw.module @gate_has_no_fields(%clk: !seq.clock, %en: i1) {
  // expected-error @+1 {{'seq.clock_gate' op cannot have an inner symbol on field 1}}
  %0 = seq.clock_gate %clk, %en sym [<@a, 1>]
}

// -----

hw.module @field_named_twice(%clk: !seq.clock, %en: i1) {
  // expected-error @+1 {{has two inner symbols on field 0}}
  %0 = seq.clock_gate %clk, %en sym [<@a, 0>, <@b, 0>]
}

// -----

hw.module @symbol_in_dictionary(%clk: !seq.clock, %en: i1) {
  // expected-error @+1 {{attribute 'inner_sym' failed to satisfy constraint: Inner symbol definition}}
  %0 = seq.clock_gate %clk, %en {inner_sym = @a}
}

// -----

hw.module @level_in_dictionary() {
  // expected-error @+1 {{'seq.const_clock' op attribute 'value' failed to satisfy constraint: clock constant}}
  %0 = seq.const_clock low {value = 5}
}
