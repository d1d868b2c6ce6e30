// RUN: %{roundtrip} %s | FileCheck %s --strict-whitespace --match-full-lines

hw.module @hlmem(%clk: !seq.clock, %en: i1, %i: i2, %j: i3, %d: i32, %none: i0,
                 %outside: !seq.hlmem<1xi32>) {
  // CHECK:    %mem = seq.hlmem @mem %arg0, %arg1 : <4x8xi32>
  %m = seq.hlmem @mem %clk, %en : !seq.hlmem<4x8xi32>
  // CHECK-NEXT:    %mem_rdata = seq.read %mem[%arg2, %arg3] rden %arg1 {latency = 1 : i64} : !seq.hlmem<4x8xi32>
  %0 = seq.read %m[%i, %j] rden %en {latency = 1} : !seq.hlmem<4x8xi32>
  // CHECK-NEXT:    seq.write %mem[%arg2, %arg3] %arg4 wren %arg1 {latency = 2 : i64, tag} : !seq.hlmem<4x8xi32>
  seq.write %m[%i, %j] %d wren %en {tag, latency = 2} : !seq.hlmem<4x8xi32>
  // CHECK-NEXT:    %0 = seq.read %arg6[%arg5] {latency = 0 : i64} : !seq.hlmem<1xi32>
  %1 = seq.read %outside[%none] {latency = 0} : !seq.hlmem<1xi32>
  // CHECK-NEXT:    %a_b = seq.hlmem @"a b" %arg0, %arg1 {tag} : <i32>
  %s = seq.hlmem @"a b" %clk, %en {tag} : <i32>
  // CHECK-NEXT:    %a_b_rdata = seq.read %a_b[] {latency = 0 : i64} : !seq.hlmem<i32>
  %2 = seq.read %s[] {latency = 0} : !seq.hlmem<i32>
  // CHECK-NEXT:    %1 = seq.hlmem @"" %arg0, %arg1 : <2xi8>
  %3 = seq.hlmem @"" %clk, %en : <2xi8>
  hw.output
}

hw.module @firmem(%clk: !seq.clock, %en: i1, %a: i4, %d: i8, %mask: i2) {
  // CHECK:    %m = seq.firmem 0, 1, old, port_order : <16 x 8, mask 2>
  %m = seq.firmem 0, 1, "old", port_order : !seq.firmem<16 x 8, mask 2>
  // CHECK-NEXT:    %0 = seq.firmem.read_port %m[%arg2], clock %arg0 : <16 x 8, mask 2>
  %0 = seq.firmem.read_port %m[%a], clock %clk enable : <16 x 8, mask 2>
  // CHECK-NEXT:    %1 = seq.firmem.read_port %m[%arg2], clock %arg0 enable %arg1 {tag} : <16 x 8, mask 2>
  %1 = seq.firmem.read_port %m[%a], clock %clk enable %en {tag} : <16 x 8, mask 2>
  // CHECK-NEXT:    seq.firmem.write_port %m[%arg2] = %arg3, clock %arg0 enable %arg1 mask %arg4 : <16 x 8, mask 2>, i2
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %en mask %mask : <16 x 8, mask 2>, i2
  // CHECK-NEXT:    seq.firmem.write_port %m[%arg2] = %arg3, clock %arg0 : <16 x 8, mask 2>
  seq.firmem.write_port %m[%a] = %d, clock %clk : <16 x 8, mask 2>, i2
  // CHECK-NEXT:    %2 = seq.firmem.read_write_port %m[%arg2] = %arg3 if %arg1, clock %arg0 mask %arg4 : <16 x 8, mask 2>, i2
  %2 = seq.firmem.read_write_port %m[%a] = %d if %en, clock %clk mask %mask : <16 x 8, mask 2>, i2
  // CHECK-NEXT:    %3 = seq.firmem.read_write_port %m[%arg2] = %arg3 if %arg1, clock %arg0 enable %arg1 : <16 x 8, mask 2>
  %3 = seq.firmem.read_write_port %m[%a] = %d if %en, clock %clk enable %en : <16 x 8, mask 2>,

  // CHECK-NEXT:    %4 = seq.firmem sym @s name "" 2, 3, new, undefined {init = #seq.firmem.init<"f", true, false>, output_file = 1 : i64, prefix = "p"} : <1 x 0, mask 4294967295>
  %tiny = seq.firmem sym @s name "" 2, 3, new, undefined
      {prefix = "p", output_file = 1, init = #seq.firmem.init<"f", true, false>}
      : <1 x 0, mask 4294967295>
  // The address and the data are both `i1`, and the mask is not needed.
  // CHECK-NEXT:    seq.firmem.write_port %4[%arg1] = %arg1, clock %arg0 : <1 x 0, mask 4294967295>
  seq.firmem.write_port %tiny[%en] = %en, clock %clk : <1 x 0, mask 4294967295>
  hw.output
}

hw.module @fifo(%d: i8, %rd: i1, %wr: i1, %clk: !seq.clock, %rst: i1) {
  // CHECK:    %out, %full, %empty = seq.fifo depth 1   in %arg0 rdEn %arg1 wrEn %arg2 clk %arg3 rst %arg4 : i8
  %0:3 = seq.fifo depth 1 in %d rdEn %rd wrEn %wr clk %clk rst %rst : i8
  // CHECK-NEXT:    %out_0, %full_2, %empty_1, %almostFull = seq.fifo depth 4 almost_full 4  in %arg0 rdEn %arg1 wrEn %arg2 clk %arg3 rst %arg4 : i8
  %1:4 = seq.fifo depth 4 almost_full 4 in %d rdEn %rd wrEn %wr clk %clk rst %rst : i8
  // CHECK-NEXT:    %out_3, %full_5, %empty_4, %almostEmpty = seq.fifo depth 4  almost_empty 0 in %arg0 rdEn %arg1 wrEn %arg2 clk %arg3 rst %arg4 : i8
  %2:4 = seq.fifo depth 4 almost_empty 0 in %d rdEn %rd wrEn %wr clk %clk rst %rst : i8
  // CHECK-NEXT:    %out_6, %full_8, %empty_7, %almostFull_10, %almostEmpty_9 = seq.fifo depth 4 rd_latency 2 almost_full 3 almost_empty 1 in %arg0 rdEn %arg1 wrEn %arg2 clk %arg3 rst %arg4 {tag} : i8
  %3:5 = seq.fifo depth 4 rd_latency 2 almost_full 3 almost_empty 1
      in %d rdEn %rd wrEn %wr clk %clk rst %rst {tag} : i8
  hw.output
}

hw.module @fifo_with_the_other_flag(%d: i8, %b: i1, %clk: !seq.clock) {
  // CHECK:    %out, %full, %empty, %almostFull = seq.fifo depth 8  almost_empty 2 in %arg0 rdEn %arg1 wrEn %arg1 clk %arg2 rst %arg1 {resultSegmentSizes = array<i32: 1, 1, 1, 1, 0>} : i8
  %0:4 = "seq.fifo"(%d, %b, %b, %clk, %b) <{depth = 8, almostEmptyThreshold = 2, resultSegmentSizes = array<i32: 1, 1, 1, 1, 0>}> : (i8, i1, i1, !seq.clock, i1) -> (i8, i1, i1, i1)
  // CHECK-NEXT:    %out_0, %full_2, %empty_1, %almostEmpty = seq.fifo depth 8 almost_full 6  in %arg0 rdEn %arg1 wrEn %arg1 clk %arg2 rst %arg1 {resultSegmentSizes = array<i32: 1, 1, 1, 0, 1>, tag} : i8
  %1:4 = "seq.fifo"(%d, %b, %b, %clk, %b) <{depth = 8, almostFullThreshold = 6, resultSegmentSizes = array<i32: 1, 1, 1, 0, 1>}> {tag} : (i8, i1, i1, !seq.clock, i1) -> (i8, i1, i1, i1)
  hw.output
}
