// The base class, constraints and traits that the operations share.

#ifndef TAVRIN_SEQ_SEQOPBASE_TD
#define TAVRIN_SEQ_SEQOPBASE_TD

include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/OpBase.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "tavrin/hw/HWInnerSymbols.td"
include "tavrin/seq/SeqAttributes.td"
include "tavrin/seq/SeqOpInterfaces.td"
include "tavrin/seq/SeqTypes.td"

class SeqOp<string mnemonic, list<Trait> traits = []>
    : Op<SeqDialect, mnemonic, traits>;

// MLIR 22 has no builtin token type, so there is nothing to refuse.
def AnyNonTokenType : Type<CPred<"true">, "any non-token type">;

def ImmutableType : Type<ImmutableTypeImpl.predicate, "an ImmutableType",
                         ImmutableTypeImpl.cppType>;

def PositiveCountAttr : ConfinedAttr<I64Attr, [IntMinValue<1>]>;

// The operation defines `getAsmResultNames`.
defvar NamesItsResults =
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>;

// The operation has the property `inner_sym`, and defines
// `getTargetResultIndex`.
defvar HasInnerSymbol = DeclareOpInterfaceMethods<InnerSymbolOpInterface>;

#endif // TAVRIN_SEQ_SEQOPBASE_TD
