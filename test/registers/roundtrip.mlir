// RUN: %{roundtrip} %s | FileCheck %s --strict-whitespace --match-full-lines

// The compact registers end in two blanks.
hw.module @compact(%d: i8, %clk: !seq.clock, %en: i1, %rst: i1, %zero: i8,
                   %init: !seq.immutable<i8>) {
  // CHECK:    %0 = seq.compreg %arg0, %arg1 : i8{{  }}
  %0 = seq.compreg %d, %clk : i8
  // CHECK-NEXT:    %all = seq.compreg sym @a %arg0, %arg1 reset %arg3, %arg4 initial %arg5 {tag} : i8{{  }}
  %all = seq.compreg sym @a %d, %clk reset %rst, %zero initial %init {tag} : i8
  // CHECK-NEXT:    %1 = seq.compreg %arg0, %arg1 : i8{{  }}
  %1 = seq.compreg %d, %clk reset , initial : i8
  // CHECK-NEXT:    %a_b = seq.compreg sym [<@low, 1>] name "a b" %arg0, %arg1 : i8{{  }}
  %2 = seq.compreg sym [<@low, 1>] name "a b" %d, %clk : i8
  // CHECK-NEXT:    %2 = seq.compreg name "" %arg0, %arg1 : i8{{  }}
  %3 = seq.compreg name "" %d, %clk : i8
  // CHECK-NEXT:    %ce = seq.compreg.ce sym @b %arg0, %arg1, %arg2 reset %arg3, %arg4 initial %arg5 : i8{{  }}
  %ce = seq.compreg.ce sym @b %d, %clk, %en reset %rst, %zero initial %init : i8
  // CHECK-NEXT:    %ce_0 = seq.compreg.ce name "ce" %arg0, %arg1, %arg2 initial %arg5 : i8{{  }}
  %4 = seq.compreg.ce name "ce" %d, %clk, %en initial %init : i8
  // CHECK-NEXT:    %3 = seq.shiftreg[1] %arg0, %arg1, %arg2 : i8{{  }}
  %5 = seq.shiftreg[1] %d, %clk, %en powerOn : i8
  // CHECK-NEXT:    %late = seq.shiftreg[3] sym @c %arg0, %arg1, %arg2 reset %arg3, %arg4 powerOn %arg0 : i8{{  }}
  %late = seq.shiftreg[3] sym @c %d, %clk, %en reset %rst, %zero powerOn %d : i8
  hw.output
}

hw.module @firreg(%d: i8, %clk: !seq.clock, %rst: i1, %zero: i8) {
  // CHECK:    %0 = seq.firreg %arg0 clock %arg1 : i8
  %0 = seq.firreg %d clock %clk : i8
  // CHECK-NEXT:    %q = seq.firreg %arg0 clock %arg1 reset sync %arg2, %arg3 : i8
  %r = seq.firreg %d clock %clk reset sync %rst, %zero {name = "q"} : i8
  // CHECK-NEXT:    %q_0 = seq.firreg %arg0 clock %arg1 {a, name = "q", z} : i8
  %q = seq.firreg %d clock %clk {z, a} : i8
  // CHECK-NEXT:    %all = seq.firreg %arg0 clock %arg1 sym @a reset async %arg2, %arg3 preset 128 : i8
  %all = seq.firreg %d clock %clk sym @a reset async %rst, %zero preset 0x80 : i8
  // CHECK-NEXT:    %1 = seq.firreg %1 clock %arg1 preset 1 : !hw.alias<"c", !seq.clock>
  %1 = seq.firreg %1 clock %clk preset 1 : !hw.alias<"c", !seq.clock>
  // CHECK-NEXT:    %2 = seq.firreg %2 clock %arg1 preset 1208925819614629174706175 : !hw.array<2 x i40>
  %2 = seq.firreg %2 clock %clk preset 0xffffffffffffffffffff : !hw.array<2 x i40>
  // CHECK-NEXT:    %3 = seq.firreg %3 clock %arg1 preset 0 : i0
  %3 = seq.firreg %3 clock %clk preset 0 : i0
  // CHECK-NEXT:    %4 = seq.firreg %4 clock %arg1 {preset = -1 : i16777215} : i16777215
  %4 = seq.firreg %4 clock %clk {preset = -1 : i16777215} : i16777215
  hw.output
}

hw.module @initial(%a: !seq.immutable<i32>, %b: !seq.immutable<i8>) {
  //      CHECK:    seq.initial() {
  // CHECK-NEXT:    } : () -> ()
  seq.initial() {} : () -> ()
  // CHECK-NEXT:    seq.initial() {
  // CHECK-NEXT:      seq.yield {inner}
  // CHECK-NEXT:    } {outer} : () -> ()
  seq.initial() { seq.yield {inner} } {outer} : () -> ()
  // CHECK-NEXT:    %0:2 = seq.initial(%arg0, %arg1) {
  // CHECK-NEXT:    ^bb0(%arg2: i32, %arg3: i8):
  // CHECK-NEXT:      seq.yield %arg3, %arg2 : i8, i32
  // CHECK-NEXT:    } : (!seq.immutable<i32>, !seq.immutable<i8>) -> (!seq.immutable<i8>, !seq.immutable<i32>)
  %0:2 = seq.initial(%a, %b) {
  ^bb0(%x: i32, %y: i8):
    seq.yield %y, %x : i8, i32
  } : (!seq.immutable<i32>, !seq.immutable<i8>) -> (!seq.immutable<i8>, !seq.immutable<i32>)
  // CHECK-NEXT:    %1 = seq.from_immutable %arg0 : (!seq.immutable<i32>) -> i8
  %1 = seq.from_immutable %a : (!seq.immutable<i32>) -> i8
  hw.output
}
