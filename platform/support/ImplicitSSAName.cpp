/*
 * Reads and writes an operation's name through the name of its first result, with a `name` clause
 * where the two differ. The printer omits the clause exactly when the parser would get the name
 * back from the result.
 */
#include "tavrin/support/ImplicitSSAName.h"

#include "mlir/IR/Builders.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;

ParseResult tavrin::parseImplicitSSAName(OpAsmParser &parser,
                                         StringAttr &name) {
  if (succeeded(parser.parseOptionalKeyword("name"))) {
    std::string text;
    if (parser.parseString(&text))
      return failure();
    name = parser.getBuilder().getStringAttr(text);
    return success();
  }

  StringRef resultName = parser.getResultName(0).first;
  // A leading digit marks a numbered result such as `%0`, which carries no name.
  if (!resultName.empty() && !llvm::isDigit(resultName.front()))
    name = parser.getBuilder().getStringAttr(resultName);
  return success();
}

void tavrin::printImplicitSSAName(OpAsmPrinter &printer, Operation *op,
                                  StringAttr name) {
  if (!name)
    return;

  SmallString<32> printed;
  llvm::raw_svector_ostream stream(printed);
  printer.printOperand(op->getResult(0), stream);
  // Skips the `%`. If `count` was taken and the result prints as `%count_0`, the texts differ and
  // the clause is written.
  if (printed.substr(1) == name.getValue())
    return;

  printer << " name ";
  printer.printString(name.getValue());
}
