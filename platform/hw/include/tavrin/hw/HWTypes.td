#ifndef TAVRIN_HW_HWTYPES_TD
#define TAVRIN_HW_HWTYPES_TD

include "mlir/IR/AttrTypeBase.td"
include "tavrin/hw/HWDialect.td"

def HWArrayType : TypeDef<HWDialect, "Array"> {
  let mnemonic = "array";
  let summary = "fixed-size array";
  let description = "For example `!hw.array<2 x i8>`.";

  let parameters = (ins "int64_t":$size, "::mlir::Type":$elementType);
  let assemblyFormat = "`<` $size `x` $elementType `>`";
  let genVerifyDecl = 1;
}

def HWTypeAliasType : TypeDef<HWDialect, "TypeAlias"> {
  let mnemonic = "alias";
  let summary = "another name for a type";
  let description = [{For example `!hw.alias<"word", i8>`.}];

  let parameters = (ins StringRefParameter<>:$aliasName,
                        "::mlir::Type":$innerType);
  let assemblyFormat = "`<` $aliasName `,` $innerType `>`";
}

def HWIntegerType : Type<CPred<"::tavrin::hw::isHWIntegerType($_self)">,
                         "a signless integer bitvector">;

#endif // TAVRIN_HW_HWTYPES_TD
