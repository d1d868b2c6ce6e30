// The `ImplicitSSAName` directive: an operation's name, spelled as the name of
// its result wherever that is possible.

#ifndef TAVRIN_SUPPORT_IMPLICITSSANAME_H
#define TAVRIN_SUPPORT_IMPLICITSSANAME_H

#include "mlir/IR/OpImplementation.h"

namespace tavrin {

/// Reads an optional `name "text"` clause. Without one, a result written
/// `%count` gives the name `count`, and a numbered result leaves `name` null.
mlir::ParseResult parseImplicitSSAName(mlir::OpAsmParser &parser,
                                       mlir::StringAttr &name);

/// Writes ` name "text"`, unless `name` is null or is what the first result of
/// `op` is printed as.
void printImplicitSSAName(mlir::OpAsmPrinter &printer, mlir::Operation *op,
                          mlir::StringAttr name);

} // namespace tavrin

#endif // TAVRIN_SUPPORT_IMPLICITSSANAME_H
