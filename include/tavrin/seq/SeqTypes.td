#ifndef TAVRIN_SEQ_SEQTYPES_TD
#define TAVRIN_SEQ_SEQTYPES_TD

include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinTypeInterfaces.td"
include "tavrin/seq/SeqDialect.td"

class SeqType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<SeqDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def ClockType : SeqType<"Clock", "clock"> {
  let summary = "A type for clock-carrying wires";
  let description = [{
    A clock is kept apart from ordinary one-bit data, so that the clock network
    can be told from the logic. `seq.to_clock` and `seq.from_clock` convert.

    ```mlir
    !seq.clock
    ```
  }];
}

// Operations constrain their values with `ImmutableType`, in SeqOpBase.td.
def ImmutableTypeImpl : SeqType<"Immutable", "immutable"> {
  let summary = "A value that is fixed at initialisation";
  let description = [{
    A value of the inner type that is computed once, by `seq.initial`, and never
    changes afterwards.

    ```mlir
    !seq.immutable<i8>
    ```
  }];

  let parameters = (ins
    TypeParameter<"::mlir::Type", "the type of the value">:$innerType);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$innerType), [{
      return $_get(innerType.getContext(), innerType);
    }]>
  ];
  let assemblyFormat = "`<` $innerType `>`";
}

def HLMemType : SeqType<"HLMem", "hlmem", [ShapedTypeInterface]> {
  let summary = "Multi-dimensional memory type";
  let description = [{
    The handle of a `seq.hlmem`: the size of each dimension, then the element
    type. A dimension of size d takes an address of ceil(log2(d)) bits, so a
    dimension of 1 takes an `i0`.

    Only `getChecked` refuses a shape without dimensions.

    ```mlir
    !seq.hlmem<4x8xi32>
    ```
  }];

  let parameters = (ins
    ArrayRefParameter<"int64_t", "the size of each dimension">:$shape,
    TypeParameter<"::mlir::Type", "the type of an element">:$elementType);
  // The default `get` would assert what `verify` checks.
  let builders = [
    TypeBuilder<(ins "::llvm::ArrayRef<int64_t>":$shape,
                     "::mlir::Type":$elementType)>
  ];
  let skipDefaultBuilders = 1;
  let genVerifyDecl = 1;
  let hasCustomAssemblyFormat = 1;

  let extraClassDeclaration = [{
    /// Returns the type of the address of each dimension.
    ::llvm::SmallVector<::mlir::Type> getAddressTypes() const;

    /// Returns the type with the given element type, and with the given shape
    /// if there is one.
    HLMemType cloneWith(::std::optional<::llvm::ArrayRef<int64_t>> shape,
                        ::mlir::Type elementType) const;

    bool hasRank() const { return true; }
  }];
}

class SizeParameter<string type, string desc, string default = "">
    : DefaultValuedParameter<type, default, desc> {
  let parser = "parseSize<" # type # ">($_parser)";
}

def FirMemType : SeqType<"FirMem", "firmem"> {
  let summary = "A FIRRTL-flavored memory";
  let description = [{
    The handle of a `seq.firmem`: the number of words, the width of a word and,
    if parts of a word can be written on their own, the width of the write mask.

    An address has ceil(log2(depth)) bits and a word has `width` bits, but each
    has at least one: a memory of depth 1 takes an `i1` address.

    ```mlir
    !seq.firmem<256 x 32>
    !seq.firmem<256 x 32, mask 4>
    ```
  }];

  let parameters = (ins
    SizeParameter<"uint64_t", "the number of words">:$depth,
    SizeParameter<"uint32_t", "the bits in a word">:$width,
    SizeParameter<"std::optional<uint32_t>", "the bits in a write mask",
                  "std::nullopt">:$maskWidth);
  let assemblyFormat = "`<` $depth `x` $width (`,` `mask` $maskWidth^)? `>`";

  let extraClassDeclaration = [{
    /// Returns the type of a port's address.
    ::mlir::IntegerType getAddressType() const;

    /// Returns the type of a port's data, or null if no integer is that wide.
    ::mlir::IntegerType getDataType() const;
  }];
}

#endif // TAVRIN_SEQ_SEQTYPES_TD
