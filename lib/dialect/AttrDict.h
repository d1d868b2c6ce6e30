#ifndef TAVRIN_LIB_DIALECT_ATTRDICT_H
#define TAVRIN_LIB_DIALECT_ATTRDICT_H

#include "mlir/IR/OpImplementation.h"

namespace tavrin::seq {

/// Reads the attribute dictionary of an `OpType`. MLIR would drop a property of
/// the wrong kind in it without a word.
template <typename OpType>
mlir::ParseResult parseCheckedAttrDict(mlir::OpAsmParser &parser,
                                       mlir::NamedAttrList &attrs) {
  llvm::SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOptionalAttrDict(attrs))
    return mlir::failure();
  if (attrs.empty())
    return mlir::success();
  mlir::OperationName name(OpType::getOperationName(), parser.getContext());
  return OpType::verifyInherentAttrs(name, attrs, [&] {
    return parser.emitError(loc) << "'" << name << "' op ";
  });
}

} // namespace tavrin::seq

#endif // TAVRIN_LIB_DIALECT_ATTRDICT_H
