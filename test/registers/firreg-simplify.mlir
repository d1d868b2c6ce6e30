// RUN: %{canonicalize} %s | FileCheck %s

// CHECK-LABEL: @reset_tied_off
// CHECK-NEXT: %reg = seq.firreg %arg0 clock %arg1 sym @s preset 3 : i8
hw.module @reset_tied_off(%d: i8, %clk: !seq.clock) {
  %no = hw.constant false
  %reg = seq.firreg %d clock %clk sym @s reset async %no, %d preset 3 {dropped} : i8
  hw.output %reg : i8
}

// CHECK-LABEL: @reset_always_asserted
// CHECK-NEXT: hw.output %arg2 :
hw.module @reset_always_asserted(%d: i8, %clk: !seq.clock, %value: i8) {
  %yes = hw.constant true
  %reg = seq.firreg %d clock %clk reset sync %yes, %value : i8
  hw.output %reg : i8
}

// CHECK-LABEL: @never_changes
// CHECK-DAG: %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[FIVE:.+]] = hw.constant 5 : i8
// CHECK-DAG: %[[SEVEN:.+]] = arith.constant 7 : i8
// CHECK-DAG: %[[SIGNED:.+]] = hw.constant -1 : si8
// CHECK-NEXT: hw.output %[[ZERO]], %[[FIVE]], %[[ZERO]], %[[SEVEN]], %[[FIVE]], %[[SIGNED]] :
hw.module @never_changes(%d: i8, %clk: !seq.clock, %rst: i1) {
  %five = hw.constant 5 : i8
  %seven = arith.constant 7 : i8
  %stopped = seq.const_clock high
  %0 = seq.firreg %0 clock %clk : i8
  %1 = seq.firreg %1 clock %clk preset 5 : i8
  %2 = seq.firreg %d clock %stopped : i8
  %3 = seq.firreg %d clock %stopped reset async %rst, %seven : i8
  %4 = seq.firreg %4 clock %clk reset sync %rst, %five preset 5 : i8
  %5 = seq.firreg %5 clock %clk preset 255 : si8
  hw.output %0, %1, %2, %3, %4, %5 : i8, i8, i8, i8, i8, si8
}

// CHECK-LABEL: @never_changes_and_is_no_integer
// CHECK-DAG: %[[LOW:.+]] = seq.const_clock low
// CHECK-DAG: %[[BIT:.+]] = hw.constant false
// CHECK-DAG: %[[BITS:.+]] = hw.constant 0 : i16
// CHECK-NEXT: %[[ALIAS:.+]] = hw.bitcast %[[BIT]] : i1 to !hw.alias<"c", !seq.clock>
// CHECK-NEXT: %[[ARRAY:.+]] = hw.bitcast %[[BITS]] : i16 to !hw.array<2 x i8>
// CHECK-NEXT: hw.output %[[LOW]], %[[ALIAS]], %[[ARRAY]] :
hw.module @never_changes_and_is_no_integer(%clk: !seq.clock) {
  %0 = seq.firreg %0 clock %clk : !seq.clock
  %1 = seq.firreg %1 clock %clk : !hw.alias<"c", !seq.clock>
  %2 = seq.firreg %2 clock %clk preset 0 : !hw.array<2 x i8>
  hw.output %0, %1, %2 : !seq.clock, !hw.alias<"c", !seq.clock>, !hw.array<2 x i8>
}

// CHECK-LABEL: @mux_feedback
// CHECK-NEXT: %[[FIVE:.+]] = hw.constant 5 : i8
// CHECK-NEXT: hw.output %[[FIVE]], %[[FIVE]] :
hw.module @mux_feedback(%clk: !seq.clock, %sel: i1, %rst: i1) {
  %five = hw.constant 5 : i8
  %0 = comb.mux %sel, %a, %five : i8
  %a = seq.firreg %0 clock %clk : i8
  %1 = comb.mux %sel, %five, %b : i8
  %b = seq.firreg %1 clock %clk reset sync %rst, %five : i8
  hw.output %a, %b : i8, i8
}

// Operand 0 is element 2. The middle operand moves an element, and stays.
// CHECK-LABEL: @array_feedback
// CHECK: %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK: %[[MOVED:.+]] = hw.array_get %reg
// CHECK-NEXT: %[[NEXT:.+]] = hw.array_create %[[ZERO]], %[[MOVED]], %[[ZERO]] :
// CHECK-NEXT: %reg = seq.firreg %[[NEXT]] clock %arg0 {kept} :
hw.module @array_feedback(%clk: !seq.clock) {
  %c0 = hw.constant 0 : i2
  %c2 = arith.constant 2 : i2
  %e0 = hw.array_get %reg[%c0] : !hw.array<3 x i8>, i2
  %e2 = hw.array_get %reg[%c2] : !hw.array<3 x i8>, i2
  %next = hw.array_create %e2, %e0, %e0 : i8
  %reg = seq.firreg %next clock %clk {kept} : !hw.array<3 x i8>
  hw.output %reg : !hw.array<3 x i8>
}

// CHECK-LABEL: @array_feedback_shared
// CHECK: %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK: %[[E0:.+]] = hw.array_get %reg
// CHECK-NEXT: %[[OLD:.+]] = hw.array_create %arg1, %[[E0]] :
// CHECK-NEXT: %[[NEW:.+]] = hw.array_create %arg1, %[[ZERO]] :
// CHECK-NEXT: %reg = seq.firreg %[[NEW]] clock %arg0 :
// CHECK-NEXT: hw.output %[[OLD]] :
hw.module @array_feedback_shared(%clk: !seq.clock, %d: i8) {
  %c0 = hw.constant false
  %e0 = hw.array_get %reg[%c0] : !hw.array<2 x i8>, i1
  %next = hw.array_create %d, %e0 : i8
  %reg = seq.firreg %next clock %clk {dropped} : !hw.array<2 x i8>
  hw.output %next : !hw.array<2 x i8>
}
