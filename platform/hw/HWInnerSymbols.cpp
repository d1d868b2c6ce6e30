/*
 * Reads, writes, looks up and checks inner symbols, which name an operation or one of its fields.
 * An attribute holds a list of pairs of field and symbol, where field 0 stands for the whole
 * operation. The parser and the printer share two spellings and have to change together. The
 * static queries start from the operation and read the attribute by name, so they work on any
 * operation that carries it.
 */
#include "tavrin/hw/HWOps.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/SmallSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::hw;

static ParseResult parseSymbol(AsmParser &parser, StringAttr &symbol) {
  return parser.parseSymbolName(symbol);
}

/// Unlike `printSymbolName`, writes the empty name so that it reads back.
static void printSymbol(AsmPrinter &printer, StringAttr symbol) {
  printer << '@';
  printer.printKeywordOrString(symbol.getValue());
}

#define GET_ATTRDEF_CLASSES
#include "tavrin/hw/HWAttributes.cpp.inc"
#include "tavrin/hw/HWOpInterfaces.cpp.inc"

void HWDialect::registerAttributes() {
  addAttributes<InnerSymFieldAttr, InnerSymAttr, InnerRefAttr>();
}

StringAttr InnerSymAttr::getSymIfExists(uint64_t fieldID) const {
  for (InnerSymFieldAttr field : getProps())
    if (field.getFieldID() == fieldID)
      return field.getSymbol();
  return {};
}

Attribute InnerSymAttr::parse(AsmParser &parser, Type) {
  // An operation of another dialect may be the first to need this one.
  parser.getContext()->getOrLoadDialect<HWDialect>();

  // Without a bracket there is just one symbol, as in `@a`.
  if (failed(parser.parseOptionalLSquare())) {
    StringAttr symbol;
    return parser.parseSymbolName(symbol) ? Attribute() : get(symbol);
  }

  SmallVector<InnerSymFieldAttr> fields;
  auto parseField = [&] {
    return parser.parseCustomAttributeWithFallback(fields.emplace_back());
  };
  // The closing bracket is tried first, so that `[]` reads as an empty list.
  if (failed(parser.parseOptionalRSquare()) &&
      (parser.parseCommaSeparatedList(parseField) || parser.parseRSquare()))
    return {};
  return get(parser.getContext(), fields);
}

void InnerSymAttr::print(AsmPrinter &printer) const {
  // The short form has no place for a field number. One symbol on field 0 prints as `@a`, but one
  // on field 3 needs the brackets.
  if (StringAttr whole = getSymIfExists(0); whole && getProps().size() == 1)
    return printSymbol(printer, whole);
  printer << '[';
  printer.printStrippedAttrOrType(getProps());
  printer << ']';
}

StringAttr InnerSymbolTable::getInnerSymbol(Operation *op) {
  auto symbols = op->getAttrOfType<InnerSymAttr>(attrName);
  return symbols ? symbols.getSymIfExists(0) : StringAttr();
}

InnerRefAttr InnerSymbolTable::getInnerRef(Operation *op) {
  Operation *table = op->getParentWithTrait<OpTrait::InnerSymbolTable>();
  StringAttr symbol = getInnerSymbol(op);
  if (!table || !symbol)
    return {};
  // The reference pairs the symbol name of the table with the inner symbol, so the table itself
  // must be a symbol operation.
  return InnerRefAttr::get(SymbolTable::getSymbolName(table), symbol);
}

LogicalResult hw::verifyInnerSymOp(InnerSymbolOpInterface op) {
  InnerSymAttr symbols = op.getInnerSymAttr();
  if (!symbols)
    return success();

  llvm::SmallSet<uint64_t, 4> seen;
  for (InnerSymFieldAttr field : symbols.getProps()) {
    uint64_t id = field.getFieldID();
    // Field 0 passes for every operation, since it needs no per-field support.
    if (id != 0 && !op.supportsPerFieldSymbols())
      return op.emitOpError("cannot have an inner symbol on field ") << id;
    // `insert` reports false for an id already present, so fields 0, 1, 0 fail at the third entry.
    if (!seen.insert(id).second)
      return op.emitOpError("has two inner symbols on field ") << id;
  }
  return success();
}
