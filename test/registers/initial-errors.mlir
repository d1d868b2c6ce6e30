// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @input_kind(%a: i32) {
  // expected-error @+1 {{operand #0 must be variadic of an ImmutableType, but got 'i32'}}
  seq.initial(%a) {} : (i32) -> ()
}

// -----

hw.module @result_count(%a: !seq.immutable<i32>) {
  // expected-error @+1 {{result type doesn't match with the terminator}}
  %0 = seq.initial(%a) {} : (!seq.immutable<i32>) -> !seq.immutable<i8>
}

// -----

hw.module @result_type(%a: !seq.immutable<i32>) {
  // expected-error @+1 {{'i8' is expected but got 'i32'}}
  %0 = seq.initial(%a) {
  ^bb0(%x: i32):
    seq.yield %x : i32
  } : (!seq.immutable<i32>) -> !seq.immutable<i8>
}

// -----

hw.module @argument_count(%a: !seq.immutable<i32>) {
  // expected-error @+1 {{operand type doesn't match with the block arg}}
  seq.initial(%a) {} : (!seq.immutable<i32>) -> ()
}

// -----

hw.module @argument_type(%a: !seq.immutable<i32>) {
  // expected-error @+1 {{'i16' is expected but got 'i32'}}
  seq.initial(%a) {
  ^bb0(%x: i16):
  } : (!seq.immutable<i32>) -> ()
}

// -----

hw.module @no_block() {
  // expected-error @+1 {{region #0 ('body') failed to verify constraint: region with 1 blocks}}
  "seq.initial"() ({}) : () -> ()
}

// -----

hw.module @empty_block() {
  // expected-error @+1 {{expects a non-empty block}}
  "seq.initial"() ({ ^bb0: }) : () -> ()
}

// -----

hw.module @stray_yield() {
  // expected-error @+1 {{'seq.yield' op expects parent op 'seq.initial'}}
  seq.yield
}

// -----

hw.module @no_terminator() {
  "seq.initial"() ({
    // expected-error @+1 {{block with no terminator}}
    %0 = hw.constant true
  }) : () -> ()
}

// -----

hw.module @not_isolated(%a: i8) {
  // expected-note @+1 {{required by region isolation constraints}}
  %0 = seq.initial() {
    // expected-error @+1 {{using value defined outside the region}}
    seq.yield %a : i8
  } : () -> !seq.immutable<i8>
}
