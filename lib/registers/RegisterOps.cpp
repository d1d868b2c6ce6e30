// The generated definitions of the register operations, and what those of the
// three compact registers call.

#include "tavrin/seq/SeqOps.h"
#include "tavrin/support/ImplicitSSAName.h"

using namespace mlir;
using namespace tavrin::seq;

using OptionalOperand = std::optional<OpAsmParser::UnresolvedOperand>;

/// Gives an optional operand the register's type. There is nothing to read.
static ParseResult parseDataType(OpAsmParser &, Type dataType,
                                 const OptionalOperand &operand, Type &type) {
  if (operand)
    type = dataType;
  return success();
}

static ParseResult parseImmutableDataType(OpAsmParser &, Type dataType,
                                          const OptionalOperand &operand,
                                          Type &type) {
  if (operand)
    type = ImmutableType::get(dataType);
  return success();
}

static void printDataType(OpAsmPrinter &, Operation *, Type, Value, Type) {}

static void printImmutableDataType(OpAsmPrinter &, Operation *, Type, Value,
                                   Type) {}

/// Stands for a property dictionary that is always empty, since every property
/// has its own syntax. With it in the format, the generated printer does not
/// intern a dictionary for each register only to elide all of it.
static ParseResult parseNoProperties(OpAsmParser &, OperationState &) {
  return success();
}

template <typename Properties>
static void printNoProperties(OpAsmPrinter &, Operation *, const Properties &) {
}

template <typename RegisterOp>
static LogicalResult verifyResets(RegisterOp reg) {
  Value resetValue = reg.getResetValue();
  if (!reg.getReset() != !resetValue)
    return reg.emitOpError(
        "either reset and resetValue or neither must be specified");
  if (resetValue && resetValue.getType() != reg.getInput().getType())
    return reg.emitOpError("reset value must be the same type as the input");
  return success();
}

#define GET_OP_CLASSES
#include "tavrin/seq/SeqRegisterOps.cpp.inc"
