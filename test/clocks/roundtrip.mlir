// RUN: %{roundtrip} %s | FileCheck %s --strict-whitespace --match-full-lines

hw.module @clocks(%clk: !seq.clock, %en: i1, %test: i1) {
  // CHECK:    %0 = seq.clock_div %arg0 by 0
  %0 = seq.clock_div %clk by 0
  // CHECK-NEXT:    %1 = seq.clock_div %arg0 by 3 {tag}
  %1 = seq.clock_div %clk by 3 {tag}
  // CHECK-NEXT:    %2 = seq.clock_gate %arg0, %arg1
  %2 = seq.clock_gate %clk, %en
  // CHECK-NEXT:    %3 = seq.clock_gate %arg0, %arg1, %arg2 sym @a {tag}
  %3 = seq.clock_gate %clk, %en, %test sym @a {tag}
  // CHECK-NEXT:    %4 = seq.clock_gate %arg0, %arg1 sym @b
  %4 = seq.clock_gate %clk, %en, sym @b
  // CHECK-NEXT:    %5 = seq.clock_inv %arg0
  %5 = seq.clock_inv %clk
  // CHECK-NEXT:    %6 = seq.clock_mux %arg1, %arg0, %5
  %6 = seq.clock_mux %en, %clk, %5
  // CHECK-NEXT:    %7 = seq.const_clock low
  %7 = seq.const_clock low
  // CHECK-NEXT:    %8 = seq.const_clock high
  %8 = seq.const_clock #seq<clock_constant high>
  // CHECK-NEXT:    %9 = seq.from_clock %arg0
  %9 = seq.from_clock %clk
  // CHECK-NEXT:    %10 = seq.to_clock %9
  %10 = seq.to_clock %9
  hw.output
}
