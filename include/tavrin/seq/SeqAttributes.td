#ifndef TAVRIN_SEQ_SEQATTRIBUTES_TD
#define TAVRIN_SEQ_SEQATTRIBUTES_TD

include "mlir/IR/BuiltinAttributeInterfaces.td"
include "mlir/IR/EnumAttr.td"
include "tavrin/seq/SeqDialect.td"

class SeqEnum<string name, string summary, list<I32EnumAttrCase> cases>
    : I32EnumAttr<name, summary, cases> {
  // Diagnostics quote the qualified name, which reads better without `::`.
  let cppNamespace = "tavrin::seq";
}

def ClockConst : SeqEnum<"ClockConst", "clock constant", [
    I32EnumAttrCase<"Low", 0, "low">,
    I32EnumAttrCase<"High", 1, "high">]> {
  let genSpecializedAttr = 0;
}

def RUWAttr : SeqEnum<"RUW", "Read-Under-Write Behavior", [
    I32EnumAttrCase<"Undefined", 0, "undefined">,
    I32EnumAttrCase<"Old", 1, "old">,
    I32EnumAttrCase<"New", 2, "new">]>;

def WUWAttr : SeqEnum<"WUW", "Write-Under-Write Behavior", [
    I32EnumAttrCase<"Undefined", 0, "undefined">,
    I32EnumAttrCase<"PortOrder", 1, "port_order">]>;

def ClockConstAttr : EnumAttr<SeqDialect, ClockConst, "clock_constant",
                              [TypedAttrInterface]> {
  let description = [{
    The level, `low` or `high`, of a clock that never ticks. The type of the
    attribute is always `!seq.clock`.

    ```mlir
    #seq<clock_constant high>
    ```
  }];

  let assemblyFormat = "`` $value";
  let extraClassDeclaration = [{
    ::mlir::Type getType() const;
  }];
}

def FirMemInitAttr : AttrDef<SeqDialect, "FirMemInit"> {
  let mnemonic = "firmem.init";
  let summary = "Memory initialization information";
  let description = [{
    The file that holds the initial contents of a `seq.firmem`.

    ```mlir
    #seq.firmem.init<"boot.hex", false, true>
    ```
  }];

  let parameters = (ins
    AttrParameter<"mlir::StringAttr", "the name of the file">:$filename,
    AttrParameter<"bool", "whether the file is in binary form">:$isBinary,
    AttrParameter<"bool", "whether the initialisation is inline">:$isInline);
  let assemblyFormat = "`<` $filename `,` $isBinary `,` $isInline `>`";
}

#endif // TAVRIN_SEQ_SEQATTRIBUTES_TD
