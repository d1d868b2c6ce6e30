// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @ruw_unknown() {
  // expected-error @+1 {{invalid ruw attribute specification: "stale"}}
  %0 = seq.firmem 0, 1, "stale", undefined : <16 x 8>
}

// -----

hw.module @ruw_empty() {
  // expected-error @+1 {{requires attribute 'ruw'}}
  %0 = seq.firmem 0, 1, "", undefined : <16 x 8>
}

// -----

hw.module @wuw_unknown() {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'wuw' [undefined, port_order]}}
  %0 = seq.firmem 0, 1, old, old : <16 x 8>
}

// -----

hw.module @init_kind() {
  // expected-error @+1 {{attribute 'init' failed to satisfy constraint: Memory initialization information}}
  %0 = seq.firmem 0, 1, old, undefined {init = "f"} : <16 x 8>
}

// -----

hw.module @no_memory_type(%m: !seq.firmem<16 x 8>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{invalid kind of type specified: expected seq.firmem, but found '!seq.clock'}}
  %0 = seq.firmem.read_port %m[%a], clock %clk : !seq.clock
}

// -----

hw.module @address_width(%m: !seq.firmem<17 x 8>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{failed to verify that address type should match clog2 of memory depth}}
  %0 = "seq.firmem.read_port"(%m, %a, %clk) : (!seq.firmem<17 x 8>, i4, !seq.clock) -> i8
}

// -----

hw.module @read_width(%m: !seq.firmem<16 x 8>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{failed to verify that data type should match memory width}}
  %0 = "seq.firmem.read_port"(%m, %a, %clk) : (!seq.firmem<16 x 8>, i4, !seq.clock) -> i7
}

// -----

hw.module @write_width(%m: !seq.firmem<16 x 8>, %a: i4, %clk: !seq.clock, %mode: i1) {
  // expected-error @+1 {{failed to verify that data type should match memory width}}
  %0 = "seq.firmem.read_write_port"(%m, %a, %clk, %a, %mode) <{operandSegmentSizes = array<i32: 1, 1, 1, 0, 1, 1, 0>}> : (!seq.firmem<16 x 8>, i4, !seq.clock, i4, i1) -> i8
}

// -----

hw.module @write_without_data(%m: !seq.firmem<16 x 8>, %a: i4, %clk: !seq.clock, %en: i1) {
  // expected-error @+1 {{operand group 'data' requires exactly 1 element, but found 0}}
  "seq.firmem.write_port"(%m, %a, %clk, %en) <{operandSegmentSizes = array<i32: 1, 1, 1, 1, 0, 0>}> : (!seq.firmem<16 x 8>, i4, !seq.clock, i1) -> ()
}

// -----

hw.module @mask_without_type(%m: !seq.firmem<16 x 4, mask 4>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{number of operands and types do not match: got 1 operands and 0 types}}
  seq.firmem.write_port %m[%a] = %a, clock %clk mask %a : <16 x 4, mask 4>
}

// -----

hw.module @mask_width(%m: !seq.firmem<16 x 4, mask 2>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{has mask operand of type ''i4'', but memory type requires ''i2''}}
  seq.firmem.write_port %m[%a] = %a, clock %clk mask %a : <16 x 4, mask 2>, i4
}

// -----

hw.module @mask_unwanted(%m: !seq.firmem<16 x 4>, %a: i4, %clk: !seq.clock, %mode: i1) {
  // expected-error @+1 {{has mask operand but memory type ''!seq.firmem<16 x 4>'' has no mask}}
  %0 = seq.firmem.read_write_port %m[%a] = %a if %mode, clock %clk mask %a : <16 x 4>, i4
}

// -----

hw.module @mask_too_wide(%m: !seq.firmem<16 x 4, mask 1073741828>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{has mask operand but mask width 1073741828 exceeds that of the widest integer type}}
  seq.firmem.write_port %m[%a] = %a, clock %clk mask %a : <16 x 4, mask 1073741828>, i4
}

// -----

hw.module @data_too_wide(%m: !seq.firmem<16 x 16777216>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{memory width should not exceed that of the widest integer type}}
  %0 = seq.firmem.read_port %m[%a], clock %clk : <16 x 16777216>
}

// -----

hw.module @data_too_wide_generic(%m: !seq.firmem<16 x 1073741832>, %a: i4, %clk: !seq.clock) {
  // expected-error @+1 {{failed to verify that memory width should not exceed that of the widest integer type}}
  %0 = "seq.firmem.read_port"(%m, %a, %clk) : (!seq.firmem<16 x 1073741832>, i4, !seq.clock) -> i8
}
