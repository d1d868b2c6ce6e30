// The generated definitions of the memory operations, and the private
// directives that their textual forms call.

#include "tavrin/seq/SeqOps.h"
#include "tavrin/support/ImplicitSSAName.h"

using namespace mlir;
using namespace tavrin::seq;

static ParseResult parseMemoryName(OpAsmParser &parser, StringAttr &name) {
  return parser.parseSymbolName(name);
}

static void printMemoryName(OpAsmPrinter &printer, Operation *,
                            StringAttr name) {
  // What MLIR prints for an empty symbol name does not read back.
  if (name.empty())
    printer << "@\"\"";
  else
    printer.printSymbolName(name);
}

/// Reads the memory type, from which the address and data types follow.
template <typename... DataTypes>
static ParseResult parsePortTypes(OpAsmParser &parser, Type &memoryType,
                                  Type &addressType, DataTypes &...dataTypes) {
  SMLoc loc = parser.getCurrentLocation();
  FirMemType memory;
  if (parser.parseCustomTypeWithFallback(memory))
    return failure();
  Type dataType = memory.getDataType();
  if (!dataType)
    return parser.emitError(loc, "memory width should not exceed that of the "
                                 "widest integer type");
  memoryType = memory;
  addressType = memory.getAddressType();
  ((dataTypes = dataType), ...);
  return success();
}

template <typename... DerivedTypes>
static void printPortTypes(OpAsmPrinter &printer, Operation *, Type memoryType,
                           DerivedTypes...) {
  printer.printStrippedAttrOrType(cast<FirMemType>(memoryType));
}

/// Reads an optional comma and type. Without a mask, the type is ignored.
static ParseResult
parseMaskType(OpAsmParser &parser,
              const std::optional<OpAsmParser::UnresolvedOperand> &mask,
              Type &maskType) {
  if (failed(parser.parseOptionalComma()))
    return success();
  Type type;
  OptionalParseResult result = parser.parseOptionalType(type);
  if (mask)
    maskType = type;
  return failure(result.has_value() && failed(*result));
}

static void printMaskType(OpAsmPrinter &printer, Operation *, Value mask,
                          Type maskType) {
  if (mask)
    printer << ", " << maskType;
}

#define GET_OP_CLASSES
#include "tavrin/seq/SeqMemoryOps.cpp.inc"
