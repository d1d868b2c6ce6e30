// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

hw.module @widths(%a: i8, %clk: !seq.clock) {
  %fine = hw.bitcast %clk : !seq.clock to !hw.array<1 x !hw.alias<"bit", i1>>
  // expected-error @+1 {{requires two types of the same known width}}
  %0 = hw.bitcast %a : i8 to !hw.array<3 x i2>
  hw.output
}

// -----

hw.module @overflow(%huge: !hw.array<4611686018427387904 x i4>) {
  // expected-error @+1 {{requires two types of the same known width}}
  %0 = hw.bitcast %huge : !hw.array<4611686018427387904 x i4> to i0
  hw.output
}

// -----

hw.module @elements(%a: i8, %b: i4) {
  // expected-error @+1 {{has operands that do not make up '!hw.array<2 x i8>'}}
  %0 = "hw.array_create"(%a, %b) : (i8, i4) -> !hw.array<2 x i8>
  hw.output
}

// -----

// expected-error @+2 {{inferred type(s) 'i8' are incompatible}}
// expected-error @+1 {{failed to infer returned types}}
%0 = "hw.constant"() <{value = 1 : i8}> : () -> i4

// -----

// expected-error @+1 {{array size must not be negative}}
func.func private @size(!hw.array<-1 x i8>)
