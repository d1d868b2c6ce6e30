// Registers that just miss a rule: the output is the input.
// RUN: tavrin-opt %s -o %t
// RUN: %{canonicalize} %s | diff -u %t -

hw.module @resets(%d: i8, %clk: !seq.clock, %rst: i1) {
  %yes = hw.constant true
  %no = arith.constant false
  %five = hw.constant 5 : i8
  %seven = arith.constant 7 : i8
  %symbol = seq.firreg %symbol clock %clk sym @a reset sync %yes, %five : i8
  %preset = seq.firreg %d clock %clk reset sync %yes, %five preset 1 : i8
  %foreign = seq.firreg %d clock %clk reset sync %no, %five : i8
  %own = seq.firreg %d clock %clk reset sync %yes, %own : i8
  %variable = seq.firreg %variable clock %clk reset sync %rst, %d : i8
  %differs = seq.firreg %differs clock %clk reset sync %rst, %five preset 6 : i8
  %not_hw = seq.firreg %not_hw clock %clk reset sync %rst, %seven preset 7 : i8
  hw.output
}

hw.module @reset_values_of_another_type(%clk: !seq.clock, %rst: i1) {
  %yes = hw.constant true
  %narrow = hw.constant 5 : i4
  %0 = "seq.firreg"(%0, %clk, %yes, %narrow) <{name = ""}>
      : (i8, !seq.clock, i1, i4) -> i8
  %1 = "seq.firreg"(%1, %clk, %rst, %narrow) <{name = "", preset = 5 : i8}>
      : (i8, !seq.clock, i1, i4) -> i8
  hw.output
}

hw.module @not_zero(%clk: !seq.clock) {
  %symbol = seq.firreg %symbol clock %clk sym @a : !seq.clock
  %preset = seq.firreg %preset clock %clk preset 1 : !hw.array<2 x i8>
  %no_width = seq.firreg %no_width clock %clk : f32
  %too_wide = seq.firreg %too_wide clock %clk : !hw.array<4000000 x i8>
  hw.output
}

hw.module @muxes(%d: i8, %clk: !seq.clock, %sel: i1) {
  %five = hw.constant 5 : i8
  %six = hw.constant 6 : i8
  %0 = comb.mux %sel, %preset, %five : i8
  %preset = seq.firreg %0 clock %clk preset 5 : i8
  %1 = comb.mux %sel, %differs, %five : i8
  %differs = seq.firreg %1 clock %clk reset sync %sel, %six : i8
  %2 = comb.mux %sel, %variable, %d : i8
  %variable = seq.firreg %2 clock %clk : i8
  %3 = comb.mux %sel, %d, %five : i8
  %no_feedback = seq.firreg %3 clock %clk : i8
  hw.output
}

hw.module @arrays(%clk: !seq.clock, %rst: i1, %value: !hw.array<1 x i8>) {
  %c0 = hw.constant false
  %huge = hw.constant 0x10000000000000000 : i80
  %0 = hw.array_get %signed[%c0] : !hw.array<1 x si8>, i1
  %1 = hw.array_create %0 : si8
  %signed = seq.firreg %1 clock %clk : !hw.array<1 x si8>
  %2 = hw.array_get %preset[%c0] : !hw.array<1 x i8>, i1
  %3 = hw.array_create %2 : i8
  %preset = seq.firreg %3 clock %clk preset 1 : !hw.array<1 x i8>
  %4 = hw.array_get %reset[%c0] : !hw.array<1 x i8>, i1
  %5 = hw.array_create %4 : i8
  %reset = seq.firreg %5 clock %clk reset sync %rst, %value : !hw.array<1 x i8>
  %other_array = seq.firreg %5 clock %clk : !hw.array<1 x i8>
  %6 = hw.array_get %far[%huge] : !hw.array<1 x i8>, i80
  %7 = hw.array_create %6 : i8
  %far = seq.firreg %7 clock %clk : !hw.array<1 x i8>
  hw.output
}
