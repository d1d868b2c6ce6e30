// RUN: %{canonicalize} %s | FileCheck %s

// CHECK-LABEL: @mux_on_enable
// CHECK-NEXT: %[[MUX:.+]] = comb.mux %arg2, %arg0, %a
// CHECK-NEXT: %a = seq.compreg.ce %arg0, %arg1, %arg2
// CHECK-NEXT: %b = seq.compreg.ce %arg0, %arg1, %arg2
// CHECK-NEXT: %own = seq.compreg.ce %own, %arg1, %arg2
// CHECK-NEXT: %other = seq.compreg.ce %[[MUX]], %arg1, %arg3
hw.module @mux_on_enable(%d: i8, %clk: !seq.clock, %en: i1, %sel: i1) {
  %0 = comb.mux %en, %d, %a : i8
  %a = seq.compreg.ce %0, %clk, %en : i8
  %1 = arith.select %en, %0, %b : i8
  %b = seq.compreg.ce %1, %clk, %en : i8
  %2 = comb.mux %en, %own, %d : i8
  %own = seq.compreg.ce %2, %clk, %en : i8
  %other = seq.compreg.ce %0, %clk, %sel : i8
  hw.output %a, %b, %own, %other : i8, i8, i8, i8
}

// CHECK-LABEL: @constant_enable
// CHECK-NEXT: %[[NO:.+]] = hw.constant false
// CHECK-NEXT: %all = seq.compreg sym @s %arg0, %arg1 reset %arg2, %arg3 initial %arg4 : i8
// CHECK-NEXT: %muxed = seq.compreg %arg0, %arg1 : i8
// CHECK-NEXT: %never = seq.compreg.ce %arg0, %arg1, %[[NO]] : i8
hw.module @constant_enable(%d: i8, %clk: !seq.clock, %rst: i1, %zero: i8,
                           %init: !seq.immutable<i8>) {
  %yes = arith.constant true
  %no = hw.constant false
  %all = seq.compreg.ce sym @s %d, %clk, %yes reset %rst, %zero initial %init {dropped} : i8
  %0 = comb.mux %yes, %d, %zero : i8
  %muxed = seq.compreg.ce %0, %clk, %yes : i8
  %never = seq.compreg.ce %d, %clk, %no : i8
  hw.output %all, %muxed, %never : i8, i8, i8
}

// The ring stays, and does not keep the enable from being dropped.
// CHECK-LABEL: @mux_ring
// CHECK-COUNT-2: comb.mux
// CHECK-NEXT: %[[TAIL:.+]] = comb.mux
// CHECK-NEXT: %reg = seq.compreg %[[TAIL]], %arg1
hw.module @mux_ring(%d: i8, %clk: !seq.clock) {
  %yes = hw.constant true
  %a = comb.mux %yes, %b, %d : i8
  %b = comb.mux %yes, %a, %d : i8
  %tail = comb.mux %yes, %a, %d : i8
  %reg = seq.compreg.ce %tail, %clk, %yes : i8
  hw.output %reg : i8
}
