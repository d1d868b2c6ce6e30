/*
 * Registers the attributes of the dialect and turns them to and from text. Generated code does the
 * parsing, and all of the printing but that of a clock level.
 */
#include "tavrin/seq/SeqAttributes.h"
#include "tavrin/seq/SeqDialect.h"
#include "tavrin/seq/SeqTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace tavrin::seq;

#include "tavrin/seq/SeqEnums.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "tavrin/seq/SeqAttributes.cpp.inc"

void SeqDialect::registerAttributes() {
  addAttributes<ClockConstAttr, FirMemInitAttr>();
}

Attribute SeqDialect::parseAttribute(DialectAsmParser &parser,
                                     Type type) const {
  SMLoc loc = parser.getCurrentLocation();
  StringRef mnemonic;
  Attribute attr;
  // No value means that no mnemonic matched. A known attribute that fails to parse has a value
  // here and leaves `attr` null.
  if (!generatedAttributeParser(parser, &mnemonic, type, attr).has_value())
    parser.emitError(loc) << "unknown attribute `" << mnemonic
                          << "` in dialect `" << getNamespace() << "`";
  return attr;
}

void SeqDialect::printAttribute(Attribute attr,
                                DialectAsmPrinter &printer) const {
  // Handled by hand to put a space between the mnemonic and the level.
  if (auto level = dyn_cast<ClockConstAttr>(attr)) {
    printer << ClockConstAttr::getMnemonic() << ' ';
    level.print(printer);
    return;
  }
  (void)generatedAttributePrinter(attr, printer);
}

// No type is stored, since a level is always a clock.
Type ClockConstAttr::getType() const { return ClockType::get(getContext()); }
