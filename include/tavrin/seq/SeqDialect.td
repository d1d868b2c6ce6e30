#ifndef TAVRIN_SEQ_SEQDIALECT_TD
#define TAVRIN_SEQ_SEQDIALECT_TD

include "mlir/IR/DialectBase.td"

def SeqDialect : Dialect {
  let name = "seq";
  let cppNamespace = "::tavrin::seq";
  let summary = "Sequential hardware";
  let description = [{
    The `seq` dialect describes the clocked, stateful parts of a circuit: clock
    networks, registers and their initial values, memories and FIFOs.

    Simplification creates operations of the `hw` dialect. `seq` loads no other
    dialect, so a client loads `hw` wherever it loads `seq`.

    In a graph region operations may be wired in loops. Every simplification
    ends on such a loop, and none applies where it would replace a result by
    itself or by a value of another type.
  }];

  let hasConstantMaterializer = 1;
  let useDefaultTypePrinterParser = 1;

  let extraClassDeclaration = [{
    // Not generated, since the blank in `#seq<clock_constant high>` belongs to
    // the dialect: the attribute itself prints just its level.
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;

    /// The first two steps of loading the dialect.
    void registerTypes();
    void registerAttributes();
  }];
}

#endif // TAVRIN_SEQ_SEQDIALECT_TD
