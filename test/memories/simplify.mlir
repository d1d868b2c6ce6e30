// RUN: %{canonicalize} %s | FileCheck %s

// CHECK-LABEL: @never_read
// CHECK-NEXT: hw.output
hw.module @never_read(%clk: !seq.clock, %a: i4, %d: i8) {
  %unused = seq.firmem 0, 1, old, undefined : <16 x 8>
  %m = seq.firmem 0, 1, old, undefined {init = #seq.firmem.init<"f", 0, 0>} : <16 x 8>
  seq.firmem.write_port %m[%a] = %d, clock %clk : <16 x 8>
  seq.firmem.write_port %m[%a] = %d, clock %clk : <16 x 8>
  hw.output
}

// The memory is only unwritten once its ports have simplified.
// CHECK-LABEL: @never_written
// CHECK-NEXT: %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-NEXT: hw.output %[[ZERO]], %[[ZERO]] :
hw.module @never_written(%clk: !seq.clock, %a: i4, %d: i8) {
  %no = hw.constant false
  %m = seq.firmem 0, 1, old, undefined : <16 x 8>
  %0 = seq.firmem.read_port %m[%a], clock %clk : <16 x 8>
  %1 = seq.firmem.read_write_port %m[%a] = %d if %no, clock %clk : <16 x 8>
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %no : <16 x 8>
  hw.output %0, %1 : i8, i8
}

// CHECK-LABEL: @all_ones
// CHECK-NEXT: seq.firmem.read_port %arg0[%arg2], clock %arg1 :
// CHECK-NEXT: seq.firmem.write_port %arg0[%arg2] = %arg3, clock %arg1 : <16 x 8, mask 2>{{$}}
// CHECK-NEXT: seq.firmem.write_port %arg0[%arg2] = %arg3, clock %arg1 mask %arg5 :
// CHECK-NEXT: seq.firmem.read_write_port %arg0[%arg2] = %arg3 if %arg4, clock %arg1 enable %arg4 :
// CHECK-NEXT: seq.firmem.read_write_port %arg0[%arg2] = %arg3 if %arg4, clock %arg1 :
hw.module @all_ones(%m: !seq.firmem<16 x 8, mask 2>, %clk: !seq.clock, %a: i4,
                    %d: i8, %bit: i1, %mask: i2) {
  %yes = hw.constant true
  %all = hw.constant 3 : i2
  %0 = seq.firmem.read_port %m[%a], clock %clk enable %yes : <16 x 8, mask 2>
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %yes mask %all : <16 x 8, mask 2>, i2
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %yes mask %mask : <16 x 8, mask 2>, i2
  %1 = seq.firmem.read_write_port %m[%a] = %d if %bit, clock %clk enable %bit mask %all : <16 x 8, mask 2>, i2
  %2 = seq.firmem.read_write_port %m[%a] = %d if %bit, clock %clk enable %yes mask %all : <16 x 8, mask 2>, i2
  hw.output %0 : i8
}

// A mask without bits is both zero and all ones, and counts as zero.
// CHECK-LABEL: @idle_write_ports
// CHECK-NEXT: %m = seq.firmem
// CHECK-NEXT: hw.output
hw.module @idle_write_ports(%clk: !seq.clock, %a: i4, %d: i8) {
  %yes = hw.constant true
  %no = hw.constant false
  %none = hw.constant 0 : i0
  %stopped = seq.const_clock high
  %m = seq.firmem 0, 1, old, undefined : <16 x 8, mask 0>
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %no : <16 x 8, mask 0>
  seq.firmem.write_port %m[%a] = %d, clock %clk enable %yes mask %none : <16 x 8, mask 0>, i0
  seq.firmem.write_port %m[%a] = %d, clock %stopped : <16 x 8, mask 0>
  hw.output %m : !seq.firmem<16 x 8, mask 0>
}

// CHECK-LABEL: @read_write_ports_that_only_read
// CHECK-DAG: %[[NO:.+]] = hw.constant false
// CHECK-DAG: %[[STOPPED:.+]] = seq.const_clock low
// CHECK: seq.firmem.read_port %m[%arg1], clock %arg0 enable %arg3 {tag} :
// CHECK-NEXT: seq.firmem.read_port %m[%arg1], clock %arg0 enable %[[NO]] :
// CHECK-NEXT: seq.firmem.read_port %m[%arg1], clock %arg0 :
// CHECK-NEXT: seq.firmem.read_port %m[%arg1], clock %[[STOPPED]] :
hw.module @read_write_ports_that_only_read(%clk: !seq.clock, %a: i4, %d: i8,
                                           %bit: i1) {
  %no = hw.constant false
  %stopped = seq.const_clock low
  %m = seq.firmem sym @s 0, 1, old, undefined : <16 x 8, mask 1>
  %0 = seq.firmem.read_write_port %m[%a] = %d if %no, clock %clk enable %bit mask %bit {tag} : <16 x 8, mask 1>, i1
  %1 = seq.firmem.read_write_port %m[%a] = %d if %bit, clock %clk enable %no : <16 x 8, mask 1>
  %2 = seq.firmem.read_write_port %m[%a] = %d if %bit, clock %clk mask %no : <16 x 8, mask 1>, i1
  %3 = seq.firmem.read_write_port %m[%a] = %d if %bit, clock %stopped : <16 x 8, mask 1>
  hw.output %0, %1, %2, %3 : i8, i8, i8, i8
}
