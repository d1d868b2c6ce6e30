// RUN: %{roundtrip} %s | FileCheck %s --strict-whitespace --match-full-lines

//      CHECK:  hw.module @top(%arg0: i1, %arg1: i8) {
// CHECK-NEXT:    %0 = comb.mux %arg0, %arg1, %2 : i8
// CHECK-NEXT:    %1 = hw.constant true
// CHECK-NEXT:    %2 = hw.constant 5 : i8
// CHECK-NEXT:    %3 = hw.constant 0 : i0
// CHECK-NEXT:    %4 = hw.constant -1 : si8
// CHECK-NEXT:    %5 = hw.array_create %0, %2 : i8
// CHECK-NEXT:    %6 = hw.array_get %5[%1] : !hw.array<2 x i8>, i1
// CHECK-NEXT:    %7 = hw.bitcast %6 : i8 to !hw.alias<"word", i8>
// CHECK-NEXT:    hw.output %7, %4 : !hw.alias<"word", i8>, si8
hw.module @top(%sel: i1, %a: i8) {
  %pick = comb.mux %sel, %a, %five : i8
  %yes = hw.constant true
  %five = hw.constant 5 : i8
  %nothing = hw.constant 0 : i0
  %signed = hw.constant -1 : si8
  %pair = hw.array_create %pick, %five : i8
  %one = hw.array_get %pair[%yes] : !hw.array<2 x i8>, i1
  %word = hw.bitcast %one : i8 to !hw.alias<"word", i8>
  hw.output %word, %signed : !hw.alias<"word", i8>, si8
}

// CHECK:  hw.generated_module @ram {depth = 16 : i64, width = 8 : i32}
hw.generated_module @ram {depth = 16 : i64, width = 8 : i32}

// CHECK:  hw.module @tagged() attributes {a = #hw<inner_sym@"">, b = #hw<inner_sym[<@low, 1>, <@"b c", 2>]>, c = #hw.inner_ref<@top, @x>} {
hw.module @tagged() attributes {
  a = #hw<inner_sym @"">,
  b = #hw<inner_sym [<@low, 1>, <@"b c", 2>]>,
  c = #hw.inner_ref<@top, @x>
} {
  hw.output
}
