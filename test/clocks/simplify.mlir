// RUN: %{canonicalize} %s | FileCheck %s

// CHECK-LABEL: @gate_always_open
// CHECK-NEXT: hw.output %arg0, %arg0, %arg0 :
hw.module @gate_always_open(%clk: !seq.clock, %en: i1) {
  %yes = hw.constant true
  %no = hw.constant false
  %0 = seq.clock_gate %clk, %yes, %en
  %1 = seq.clock_gate %clk, %no, %yes
  %2 = seq.clock_gate %clk, %yes sym @named
  hw.output %0, %1, %2 : !seq.clock, !seq.clock, !seq.clock
}

// CHECK-LABEL: @gate_always_low
// CHECK-NEXT: %[[LOW:.+]] = seq.const_clock low
// CHECK-NEXT: hw.output %[[LOW]], %[[LOW]], %[[LOW]] :
hw.module @gate_always_low(%clk: !seq.clock, %en: i1) {
  %no = arith.constant false
  %low = seq.const_clock low
  %0 = seq.clock_gate %clk, %no
  %1 = seq.clock_gate %clk, %no, %no
  %2 = seq.clock_gate %low, %en
  hw.output %0, %1, %2 : !seq.clock, !seq.clock, !seq.clock
}

// CHECK-LABEL: @gate_may_tick
// CHECK-DAG: %[[NO:.+]] = hw.constant false
// CHECK-DAG: %[[HIGH:.+]] = seq.const_clock high
// CHECK: seq.clock_gate %arg0, %[[NO]], %arg1
// CHECK: seq.clock_gate %[[HIGH]], %arg1
hw.module @gate_may_tick(%clk: !seq.clock, %en: i1) {
  %no = hw.constant false
  %high = seq.const_clock high
  %0 = seq.clock_gate %clk, %no, %en
  %1 = seq.clock_gate %high, %en
  hw.output %0, %1 : !seq.clock, !seq.clock
}

// CHECK-LABEL: @gate_repeated
// CHECK-NEXT: %[[E:.+]] = seq.clock_gate %arg0, %arg1
// CHECK-NEXT: %[[F:.+]] = seq.clock_gate %[[E]], %arg2
// CHECK-NEXT: %[[TEST:.+]] = seq.clock_gate %[[F]], %arg1, %arg2
// CHECK-NEXT: hw.output %[[E]], %[[F]], %[[TEST]] :
hw.module @gate_repeated(%clk: !seq.clock, %e: i1, %f: i1) {
  %0 = seq.clock_gate %clk, %e
  %1 = seq.clock_gate %0, %e
  %2 = seq.clock_gate %1, %f
  %3 = seq.clock_gate %2, %e
  %4 = seq.clock_gate %3, %e, %f
  hw.output %1, %3, %4 : !seq.clock, !seq.clock, !seq.clock
}

// Only an `hw.constant` counts here.
// CHECK-LABEL: @test_enable_tied_off
// CHECK-NEXT: %[[NO:.+]] = arith.constant false
// CHECK-NEXT: seq.clock_gate %arg0, %arg1 sym @kept
// CHECK-NEXT: seq.clock_gate %arg0, %arg1, %[[NO]]
hw.module @test_enable_tied_off(%clk: !seq.clock, %en: i1) {
  %hw = hw.constant false
  %arith = arith.constant false
  %0 = seq.clock_gate %clk, %en, %hw sym @kept
  %1 = seq.clock_gate %clk, %en, %arith
  hw.output %0, %1 : !seq.clock, !seq.clock
}

// Longer than a divider looks ahead, and listed from the far end.
// CHECK-LABEL: @dividers
// CHECK-NEXT: %[[ALL:.+]] = seq.clock_div %arg0 by 78{{$}}
// CHECK-NEXT: hw.output %[[ALL]] :
hw.module @dividers(%clk: !seq.clock) {
  %12 = seq.clock_div %11 by 12 {dropped}
  %11 = seq.clock_div %10 by 11
  %10 = seq.clock_div %9 by 10
  %9 = seq.clock_div %8 by 9
  %8 = seq.clock_div %7 by 8
  %7 = seq.clock_div %6 by 7
  %6 = seq.clock_div %5 by 6
  %5 = seq.clock_div %4 by 5
  %4 = seq.clock_div %3 by 4
  %3 = seq.clock_div %2 by 3
  %2 = seq.clock_div %1 by 2
  %1 = seq.clock_div %clk by 1
  hw.output %12 : !seq.clock
}

// An exponent of -1 is the largest unsigned one.
// CHECK-LABEL: @dividers_overflow
// CHECK-NEXT: %[[HUGE:.+]] = seq.clock_div %arg0 by -1
// CHECK-NEXT: %[[REST:.+]] = seq.clock_div %[[HUGE]] by 5
// CHECK-NEXT: hw.output %[[REST]] :
hw.module @dividers_overflow(%clk: !seq.clock) {
  %0 = seq.clock_div %clk by -1
  %1 = seq.clock_div %0 by 2
  %2 = seq.clock_div %1 by 3
  hw.output %2 : !seq.clock
}

// CHECK-LABEL: @inverters
// CHECK-DAG: %[[LOW:.+]] = seq.const_clock low
// CHECK-DAG: %[[HIGH:.+]] = seq.const_clock high
// CHECK-NEXT: hw.output %arg0, %[[HIGH]], %[[LOW]] :
hw.module @inverters(%clk: !seq.clock) {
  %low = seq.const_clock low
  %high = seq.const_clock high
  %0 = seq.clock_inv %clk
  %1 = seq.clock_inv %0
  %2 = seq.clock_inv %low
  %3 = seq.clock_inv %high
  hw.output %1, %2, %3 : !seq.clock, !seq.clock, !seq.clock
}

// CHECK-LABEL: @muxes
// CHECK-NEXT: %[[MUX:.+]] = seq.clock_mux %arg2, %arg0, %arg0
// CHECK-NEXT: hw.output %arg0, %arg1, %[[MUX]] :
hw.module @muxes(%a: !seq.clock, %b: !seq.clock, %sel: i1) {
  %yes = hw.constant true
  %no = hw.constant false
  %0 = seq.clock_mux %yes, %a, %b
  %1 = seq.clock_mux %no, %a, %b
  %2 = seq.clock_mux %sel, %a, %a
  hw.output %0, %1, %2 : !seq.clock, !seq.clock, !seq.clock
}

// CHECK-LABEL: @conversions_cancel
// CHECK-NEXT: hw.output %arg0, %arg1 :
hw.module @conversions_cancel(%clk: !seq.clock, %bit: i1) {
  %0 = seq.from_clock %clk
  %1 = seq.to_clock %0
  %2 = seq.to_clock %bit
  %3 = seq.from_clock %2
  hw.output %1, %3 : !seq.clock, i1
}

// CHECK-LABEL: @constants_convert
// CHECK-DAG: %[[LOW:.+]] = seq.const_clock low
// CHECK-DAG: %[[HIGH:.+]] = seq.const_clock high
// CHECK-DAG: %[[NO:.+]] = hw.constant false
// CHECK-DAG: %[[YES:.+]] = hw.constant true
// CHECK-NEXT: hw.output %[[LOW]], %[[HIGH]], %[[NO]], %[[YES]] :
hw.module @constants_convert() {
  %no = hw.constant false
  %yes = hw.constant true
  %low = seq.const_clock low
  %high = seq.const_clock high
  %0 = seq.to_clock %no
  %1 = seq.to_clock %yes
  %2 = seq.from_clock %low
  %3 = seq.from_clock %high
  hw.output %0, %1, %2, %3 : !seq.clock, !seq.clock, i1, i1
}
