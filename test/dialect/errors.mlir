// RUN: tavrin-opt %s --split-input-file --verify-diagnostics

// expected-error @+1 {{unknown  type `Clock` in dialect `seq`}}
func.func private @f(!seq.Clock)

// -----

// expected-error @+2 {{expected non-function type}}
// expected-error @+1 {{failed to parse ImmutableTypeImpl parameter 'innerType' which is to be a `::mlir::Type`}}
func.func private @f(!seq.immutable<5>)

// -----

// expected-error @+1 {{expected static shape}}
func.func private @f(!seq.hlmem<?xi8>)

// -----

// expected-error @+1 {{expected 'x'}}
func.func private @f(!seq.firmem<256x32>)

// -----

// expected-error @+2 {{expected integer value}}
// expected-error @+1 {{failed to parse FirMemType parameter 'depth' which is to be a `uint64_t`}}
func.func private @f(!seq.firmem<x 8>)

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse FirMemType parameter 'depth' which is to be a `uint64_t`}}
func.func private @f(!seq.firmem<18446744073709551616 x 8>)

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse FirMemType parameter 'width' which is to be a `uint32_t`}}
func.func private @f(!seq.firmem<4 x 4294967296>)

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse FirMemType parameter 'maskWidth' which is to be a `std::optional<uint32_t>`}}
func.func private @f(!seq.firmem<4 x 8, mask 4294967296>)

// -----

// expected-error @+2 {{expected non-negative integer value}}
// expected-error @+1 {{failed to parse FirMemType parameter 'depth' which is to be a `uint64_t`}}
func.func private @f(!seq.firmem<-1 x 8>)

// -----

// expected-error @+1 {{unknown attribute `foo` in dialect `seq`}}
module attributes {test.a = #seq.foo<1>} {}

// -----

// expected-error @+2 {{expected tavrin::seq::ClockConst to be one of: low, high}}
// expected-error @+1 {{failed to parse ClockConstAttr parameter 'value' which is to be a `tavrin::seq::ClockConst`}}
module attributes {test.a = #seq<clock_constant mid>} {}

// -----

// expected-error @+2 {{expected valid keyword or string}}
// expected-error @+1 {{failed to parse ClockConstAttr parameter 'value' which is to be a `tavrin::seq::ClockConst`}}
module attributes {test.a = #seq<clock_constant 1>} {}

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse FirMemInitAttr parameter 'filename' which is to be a `mlir::StringAttr`}}
module attributes {test.a = #seq.firmem.init<5, true, true>} {}

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse FirMemInitAttr parameter 'isInline' which is to be a `bool`}}
module attributes {test.a = #seq.firmem.init<"a", true, 2>} {}
