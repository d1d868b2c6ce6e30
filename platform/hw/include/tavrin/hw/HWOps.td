#ifndef TAVRIN_HW_HWOPS_TD
#define TAVRIN_HW_HWOPS_TD

include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "tavrin/hw/HWInnerSymbols.td"
include "tavrin/hw/HWTypes.td"

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

def HWModuleOp : HWOp<"module",
    [Symbol, IsolatedFromAbove, InnerSymbolTable, RegionKindInterface,
     HasOnlyGraphRegion, SingleBlockImplicitTerminator<"OutputOp">]> {
  let summary = "A circuit";
  let description = [{
    The body is a graph region: a value may be used above its definition.

    ```mlir
    hw.module @wire(%a: i8) {
      hw.output %a : i8
    }
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name);
  let regions = (region SizedRegion<1>:$bodyRegion);
  let builders = [
    // A module with the given inputs and a body that holds an `hw.output`.
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::TypeRange":$inputs)>
  ];
  let skipDefaultBuilders = 1;
  let hasCustomAssemblyFormat = 1;
}

def OutputOp : HWOp<"output", [Pure, Terminator, HasParent<"HWModuleOp">]> {
  let summary = "End a module, and keep the given values alive";

  let arguments = (ins Variadic<AnyType>:$outputs);
  let builders = [OpBuilder<(ins), [{ /* No outputs. */ }]>];
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
}

def HWModuleGeneratedOp : HWOp<"generated_module", [Symbol]> {
  let summary = "A module that a generator makes from its attributes";
  let description = [{
    ```mlir
    hw.generated_module @ram {depth = 16 : i64, width = 8 : i32}
    ```
  }];

  let arguments = (ins SymbolNameAttr:$sym_name);
  let assemblyFormat = "$sym_name attr-dict";
}

def ConstantOp : HWOp<"constant", [Pure, ConstantLike, InferTypeOpAdaptor]> {
  let summary = "An integer constant";
  let description = [{
    ```mlir
    %five = hw.constant 5 : i8
    ```
  }];

  let arguments = (ins APIntAttr:$value);
  let results = (outs AnyInteger:$result);
  let builders = [
    // The bits of `value` as a constant of `type`, whatever its signedness.
    OpBuilder<(ins "::mlir::Type":$type, "::mlir::IntegerAttr":$value)>,
    OpBuilder<(ins "::mlir::IntegerAttr":$value)>,
    // A signless constant as wide as `value`.
    OpBuilder<(ins "const ::llvm::APInt &":$value)>
  ];
  let skipDefaultBuilders = 1;
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
}

def BitcastOp : HWOp<"bitcast", [Pure]> {
  let summary = "The same bits, seen as another type";
  let description = [{
    ```mlir
    %pair = hw.bitcast %word : i16 to !hw.array<2 x i8>
    ```
  }];

  let arguments = (ins AnyType:$input);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `to` type($result)";
  let hasVerifier = 1;
}

def ArrayCreateOp : HWOp<"array_create", [Pure]> {
  let summary = "Make an array from its elements, highest index first";
  let description = [{
    ```mlir
    %pair = hw.array_create %high, %low : i8
    ```
  }];

  let arguments = (ins Variadic<AnyType>:$elements);
  let results = (outs HWArrayType:$result);
  let builders = [OpBuilder<(ins "::mlir::ValueRange":$elements)>];
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def ArrayGetOp : HWOp<"array_get",
    [Pure,
     TypesMatchWith<"the result has the element type of the array",
       "input", "result",
       "::llvm::cast<::tavrin::hw::ArrayType>($_self).getElementType()">]> {
  let summary = "Read one element of an array";
  let description = [{
    ```mlir
    %one = hw.array_get %pair[%index] : !hw.array<2 x i8>, i1
    ```
  }];

  let arguments = (ins HWArrayType:$input, HWIntegerType:$index);
  let results = (outs AnyType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` qualified(type($input)) `,` type($index)
  }];
}

#endif // TAVRIN_HW_HWOPS_TD
