// Inner symbols: names by which other IR refers to an operation inside a
// module, to its result, or to a field of that result.

#ifndef TAVRIN_HW_HWINNERSYMBOLS_TD
#define TAVRIN_HW_HWINNERSYMBOLS_TD

include "mlir/IR/OpBase.td"
include "tavrin/hw/HWDialect.td"

def InnerSymFieldAttr : AttrDef<HWDialect, "InnerSymField"> {
  let mnemonic = "inner_sym_field";
  let summary = "the symbol of one field, where field 0 is the whole";

  let parameters = (ins "::mlir::StringAttr":$symbol, "uint64_t":$fieldID);
  let assemblyFormat = "`<` custom<Symbol>($symbol) `,` $fieldID `>`";
}

def InnerSymAttr : AttrDef<HWDialect, "InnerSym"> {
  let mnemonic = "inner_sym";
  let summary = "Inner symbol definition";
  let description = [{
    Written `@name` for a symbol on the whole, and `[<@low, 1>, <@high, 2>]`
    for symbols on fields.
  }];

  let parameters = (ins ArrayRefParameter<"InnerSymFieldAttr">:$props);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$symbol), [{
      ::mlir::MLIRContext *context = symbol.getContext();
      return $_get(context, InnerSymFieldAttr::get(context, symbol, 0));
    }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let extraClassDeclaration = [{
    /// Returns the symbol of the given field, or null.
    ::mlir::StringAttr getSymIfExists(uint64_t fieldID) const;
  }];
}

def InnerRefAttr : AttrDef<HWDialect, "InnerRef"> {
  let mnemonic = "inner_ref";
  let summary = "reference to an inner symbol";
  let description = "For example `#hw.inner_ref<@top, @count>`.";

  let parameters = (ins "::mlir::StringAttr":$module,
                        "::mlir::StringAttr":$symbol);
  let builders = [
    AttrBuilderWithInferredContext<(ins "::mlir::StringAttr":$module,
                                        "::mlir::StringAttr":$symbol), [{
      return $_get(module.getContext(), module, symbol);
    }]>
  ];
  let assemblyFormat = [{
    `<` custom<Symbol>($module) `,` custom<Symbol>($symbol) `>`
  }];
}

// The operation owns the inner symbols of the operations nested in it.
def InnerSymbolTable : NativeOpTrait<"InnerSymbolTable">;

def InnerSymbolOpInterface : OpInterface<"InnerSymbolOpInterface"> {
  let cppNamespace = "::tavrin::hw";
  let description = [{
    An operation that can carry an inner symbol in its property `inner_sym`.
  }];

  let methods = [
    InterfaceMethod<"Returns the symbol of field 0, or null.",
      "::mlir::StringAttr", "getInnerNameAttr", (ins), "", [{
        return ::tavrin::hw::InnerSymbolTable::getInnerSymbol($_op);
      }]>,
    InterfaceMethod<"Returns the text of the symbol of field 0, if any.",
      "::std::optional<::llvm::StringRef>", "getInnerName", (ins), "", [{
        if (::mlir::StringAttr name = $_op.getInnerNameAttr())
          return name.getValue();
        return ::std::nullopt;
      }]>,
    InterfaceMethod<"Makes `name`, on field 0, the only symbol.",
      "void", "setInnerSymbol", (ins "::mlir::StringAttr":$name), "", [{
        $_op.setInnerSymbolAttr(::tavrin::hw::InnerSymAttr::get(name));
      }]>,
    InterfaceMethod<"Sets the symbols. Null or an empty list removes them.",
      "void", "setInnerSymbolAttr", (ins "::tavrin::hw::InnerSymAttr":$symbols),
      "", [{
        if (symbols && !symbols.getProps().empty())
          $_op->setAttr(::tavrin::hw::InnerSymbolTable::attrName, symbols);
        else
          $_op->removeAttr(::tavrin::hw::InnerSymbolTable::attrName);
      }]>,
    InterfaceMethod<[{
        Returns a reference to the symbol of field 0, or null if there is no
        such symbol or no enclosing inner symbol table.
      }],
      "::tavrin::hw::InnerRefAttr", "getInnerRef", (ins), "", [{
        return ::tavrin::hw::InnerSymbolTable::getInnerRef($_op);
      }]>,
    InterfaceMethod<"Returns the property `inner_sym`, or null.",
      "::tavrin::hw::InnerSymAttr", "getInnerSymAttr", (ins), [{
        return $_op.getInnerSymAttr();
      }]>,
    StaticInterfaceMethod<[{
        Returns the index of the result that the symbol names, or nothing if it
        names the operation itself.
      }],
      "::std::optional<size_t>", "getTargetResultIndex">,
    StaticInterfaceMethod<"Returns true if single fields can have symbols.",
      "bool", "supportsPerFieldSymbols", (ins), "", [{
        return ConcreteOp::getTargetResultIndex().has_value();
      }]>,
    InterfaceMethod<"Returns the result that the symbol names, or null.",
      "::mlir::OpResult", "getTargetResult", (ins), "", [{
        if (auto index = ConcreteOp::getTargetResultIndex())
          return $_op->getResult(*index);
        return {};
      }]>,
  ];

  let verify = [{
    return ::tavrin::hw::verifyInnerSymOp(
        ::llvm::cast<InnerSymbolOpInterface>($_op));
  }];
}

#endif // TAVRIN_HW_HWINNERSYMBOLS_TD
