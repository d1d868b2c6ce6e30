// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @no_memory_type(%clk: !seq.clock, %rst: i1) {
  // expected-error @+1 {{invalid kind of type specified: expected seq.hlmem, but found 'i32'}}
  %0 = seq.hlmem @m %clk, %rst : i32
}

// -----

hw.module @port_without_memory_type(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{invalid kind of type specified: expected seq.hlmem, but found 'i8'}}
  %0 = seq.read %m[%a] {latency = 0} : i8
}

// -----

hw.module @address_count(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{number of operands and types do not match: got 4 operands and 3 types}}
  %0 = seq.read %m[%a, %a] rden %en {latency = 0} : !seq.hlmem<4xi8>
}

// -----

hw.module @latency_missing(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{requires attribute 'latency'}}
  %0 = seq.read %m[%a] : !seq.hlmem<4xi8>
}

// -----

hw.module @wren_missing(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1, %d: i8) {
  // expected-error @+1 {{expected 'wren'}}
  seq.write %m[%a] %d %en {latency = 0} : !seq.hlmem<4xi8>
}

// -----

hw.module @address_width(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{failed to verify that address bit widths should be identical to the clog2 of the shape of the HLMemType}}
  %0 = "seq.read"(%m, %en) <{latency = 0, operandSegmentSizes = array<i32: 1, 1, 0>}> : (!seq.hlmem<4xi8>, i1) -> i8
}

// -----

hw.module @address_signed(%m: !seq.hlmem<4xi8>, %a: si2) {
  // expected-error @+1 {{operand #1 must be variadic of a signless integer bitvector, but got 'si2'}}
  %0 = "seq.read"(%m, %a) <{latency = 0, operandSegmentSizes = array<i32: 1, 1, 0>}> : (!seq.hlmem<4xi8>, si2) -> i8
}

// -----

hw.module @write_without_address(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1, %d: i8) {
  // expected-error @+1 {{failed to verify that address bit widths should be identical to the clog2 of the shape of the HLMemType}}
  "seq.write"(%m, %d, %en) <{latency = 0}> : (!seq.hlmem<4xi8>, i8, i1) -> ()
}

// -----

hw.module @data_before_address(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{failed to verify that type of 'value' matches element type of 'hlmemvalue'}}
  "seq.write"(%m, %a, %en) <{latency = 0}> : (!seq.hlmem<4xi8>, i2, i1) -> ()
}

// -----

hw.module @two_memories(%m: !seq.hlmem<4xi8>, %a: i2, %en: i1) {
  // expected-error @+1 {{operand group 'memory' requires exactly 1 element, but found 2}}
  %0 = "seq.read"(%m, %m, %a) <{latency = 0, operandSegmentSizes = array<i32: 2, 1, 0>}> : (!seq.hlmem<4xi8>, !seq.hlmem<4xi8>, i2) -> i8
}

// -----

hw.module @no_memory(%a: i2) {
  // expected-error @+1 {{failed to verify that address bit widths should be identical to the clog2 of the shape of the HLMemType}}
  %0 = "seq.read"(%a) <{latency = 0, operandSegmentSizes = array<i32: 0, 1, 0>}> : (i2) -> i8
}
