// RUN: %{roundtrip} %s | FileCheck %s --strict-whitespace

// CHECK: @plain(!seq.clock, !seq.immutable<!seq.immutable<i1>>)
func.func private @plain(!seq.clock, !seq.immutable<!seq.immutable<i1>>)

// CHECK: @hlmem(!seq.hlmem<4x8xi32>, !seq.hlmem<i32>, !seq.hlmem<0xf32>, !seq.hlmem<2x!seq.clock>)
func.func private @hlmem(!seq.hlmem<4x8xi32>, !seq.hlmem<i32>,
                         !seq.hlmem<0xf32>, !seq.hlmem<2x!seq.clock>)

// CHECK: @firmem(!seq.firmem<256 x 32>, !seq.firmem<4 x 8>, !seq.firmem<4 x 8, mask 0>)
func.func private @firmem(!seq.firmem<256 x 32>, !seq.firmem<4 x 8, mask>,
                          !seq.firmem<4 x 8, mask 0>)

// CHECK: @largest(!seq.firmem<18446744073709551615 x 4294967295, mask 4294967295>)
func.func private @largest(
    !seq.firmem<18446744073709551615 x 4294967295, mask 4294967295>)

// CHECK: a = #seq<clock_constant low> : !seq.clock
// CHECK-SAME: b = #seq<clock_constant high> : !seq.clock
// CHECK-SAME: c = #seq.firmem.init<"a\22b.hex", true, false>
// CHECK-SAME: d = #seq.firmem.init<"", false, true>
func.func private @attributes() attributes {
  a = #seq<clock_constant low>,
  b = #seq<clock_constant "high">,
  c = #seq.firmem.init<"a\"b.hex", 1, 0>,
  d = #seq.firmem.init<"", false, true>
}
