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

// The C++ `ValueGroup` for entry `i` of an operation's arguments or results.
class ValueGroup<dag declared, int i, list<string> mayBeEmpty> {
  defvar name = !getdagname(declared, i);
  defvar type = !getdagarg<TypeConstraint>(declared, i);
  defvar isSingle = !not(!or(!isa<Optional>(type), !isa<Variadic>(type)));
  defvar allowsEmpty = !not(!empty(!filter(n, mayBeEmpty, !eq(n, name))));
  string cpp = "{\"" # name # "\", " # isSingle # ", " # allowsEmpty # "}";
}

// Checks that a segment array gives exactly one value to each group that is
// neither optional nor variadic, before an accessor relies on it. `kind` is
// "Operand" or "Result", and `declared` is the operation's `arguments` or
// `results`. The groups in `mayBeEmpty` have a later check of their own.
class SingleValueGroups<string kind, dag declared, list<string> mayBeEmpty = []>
    : NativeOpTrait<"Single" # kind # "Groups">, StructuralOpTrait {
  defvar values = !filter(i, !range(!size(declared)),
      !isa<TypeConstraint>(!getdagarg<Constraint>(declared, i)));
  defvar groups = !foreach(i, values, ValueGroup<declared, i, mayBeEmpty>.cpp);

  let cppNamespace = "::tavrin::seq";
  let extraConcreteClassDeclaration =
      "static constexpr ::tavrin::seq::ValueGroup declared" # kind #
      "Groups[] = {" # !interleave(groups, ", ") # "};";
}

// An operation whose operand groups are sized by `operandSegmentSizes`.
class SegmentedOp<string mnemonic, list<Trait> opTraits,
                  list<string> mayBeEmpty = []> : SeqOp<mnemonic> {
  let traits = opTraits # [AttrSizedOperandSegments,
                           SingleValueGroups<"Operand", arguments, mayBeEmpty>];
}

#endif // TAVRIN_SEQ_SEQOPBASE_TD
