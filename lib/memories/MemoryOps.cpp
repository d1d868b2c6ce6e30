// The generated definitions of the memory operations, and the private
// directives that their textual forms call.

#include "dialect/AttrDict.h"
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

/// Reads a memory type in full, or just its body. Unlike MLIR's own fallback,
/// this also reports a builtin type as being of the wrong kind.
template <typename MemoryType>
static ParseResult parseMemoryType(OpAsmParser &parser, Type &type) {
  SMLoc loc = parser.getCurrentLocation();
  OptionalParseResult full = parser.parseOptionalType(type);
  if (!full.has_value()) {
    type = MemoryType::parse(parser);
    return success(bool(type));
  }
  if (succeeded(*full) && !isa<MemoryType>(type))
    return parser.emitError(loc, "invalid kind of type specified: expected ")
           << MemoryType::name << ", but found " << type;
  return *full;
}

static constexpr auto parseHLMemType = parseMemoryType<HLMemType>;
static constexpr auto parseFirMemType = parseMemoryType<FirMemType>;

static void printHLMemType(OpAsmPrinter &printer, Operation *, HLMemType type) {
  printer.printStrippedAttrOrType(type);
}

static void printFirMemType(OpAsmPrinter &printer, Operation *,
                            FirMemType type) {
  printer.printStrippedAttrOrType(type);
}

/// Reads the memory type, from which the address and data types follow.
template <typename... DataTypes>
static ParseResult parsePortTypes(OpAsmParser &parser, Type &memoryType,
                                  Type &addressType, DataTypes &...dataTypes) {
  SMLoc loc = parser.getCurrentLocation();
  if (parseFirMemType(parser, memoryType))
    return failure();
  auto memory = cast<FirMemType>(memoryType);
  Type dataType = memory.getDataType();
  if (!dataType)
    return parser.emitError(loc, "memory width should not exceed that of the "
                                 "widest integer type");
  addressType = memory.getAddressType();
  ((dataTypes = dataType), ...);
  return success();
}

template <typename... DerivedTypes>
static void printPortTypes(OpAsmPrinter &printer, Operation *op,
                           FirMemType memoryType, DerivedTypes...) {
  printFirMemType(printer, op, memoryType);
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

static constexpr auto parseFIFOAttrDict = parseCheckedAttrDict<FIFOOp>;

static void printFIFOAttrDict(OpAsmPrinter &printer, FIFOOp fifo,
                              DictionaryAttr attrs) {
  SmallVector<StringRef, 5> elided = {fifo.getDepthAttrName(),
                                      fifo.getRdLatencyAttrName(),
                                      fifo.getAlmostFullThresholdAttrName(),
                                      fifo.getAlmostEmptyThresholdAttrName()};
  // Without the sizes, the parser gives each threshold its flag and no other.
  if (bool(fifo.getAlmostFull()) == bool(fifo.getAlmostFullThresholdAttr()) &&
      bool(fifo.getAlmostEmpty()) == bool(fifo.getAlmostEmptyThresholdAttr()))
    elided.push_back(FIFOOp::getResultSegmentSizeAttr());
  printer.printOptionalAttrDict(attrs.getValue(), elided);
}

#define GET_OP_CLASSES
#include "tavrin/seq/SeqMemoryOps.cpp.inc"
