// Memories and ports that just miss a rule: the output is the input.
// RUN: tavrin-opt %s -o %t
// RUN: %{canonicalize} %s | diff -u %t -

hw.module @memories(%clk: !seq.clock, %a: i4, %d: i8, %mode: i1) {
  %symbol = seq.firmem sym @s 0, 1, old, undefined : <16 x 8>
  %rom = seq.firmem 0, 1, old, undefined {init = #seq.firmem.init<"f", 0, 0>} : <16 x 8>
  %0 = seq.firmem.read_port %rom[%a], clock %clk : <16 x 8>
  %both = seq.firmem 0, 1, old, undefined : <16 x 8>
  %1 = seq.firmem.read_write_port %both[%a] = %d if %mode, clock %clk : <16 x 8>
  %read_outside = seq.firmem 0, 1, old, undefined : <16 x 8>
  seq.firmem.write_port %read_outside[%a] = %d, clock %clk : <16 x 8>
  %written_outside = seq.firmem 0, 1, old, undefined : <16 x 8>
  %2 = seq.firmem.read_port %written_outside[%a], clock %clk : <16 x 8>
  hw.output %0, %2, %read_outside, %written_outside
      : i8, i8, !seq.firmem<16 x 8>, !seq.firmem<16 x 8>
}

hw.module @ports(%outside: !seq.firmem<16 x 8, mask 2>, %clk: !seq.clock,
                 %a: i4, %d: i8) {
  %no = hw.constant false
  %foreign = arith.constant true
  %all = hw.constant 3 : i2
  %some = hw.constant 1 : i2
  %symbol = seq.firmem sym @s 0, 1, old, undefined : <16 x 8, mask 2>
  seq.firmem.write_port %symbol[%a] = %d, clock %clk enable %no mask %all : <16 x 8, mask 2>, i2
  seq.firmem.write_port %outside[%a] = %d, clock %clk enable %no : <16 x 8, mask 2>
  seq.firmem.write_port %outside[%a] = %d, clock %clk enable %foreign mask %some : <16 x 8, mask 2>, i2
  %0 = seq.firmem.read_port %outside[%a], clock %clk enable %no : <16 x 8, mask 2>
  hw.output %0 : i8
}

// Without a word on their effects, these are kept even when unused.
hw.module @unused(%clk: !seq.clock, %b: i1) {
  %m = seq.hlmem @m %clk, %b : <2xi1>
  %0 = seq.read %m[%b] {latency = 0} : !seq.hlmem<2xi1>
  %1:3 = seq.fifo depth 1 in %b rdEn %b wrEn %b clk %clk rst %b : i1
  hw.output
}
