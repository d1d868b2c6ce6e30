#ifndef TAVRIN_SUPPORT_STRINGATTRORREF_H
#define TAVRIN_SUPPORT_STRINGATTRORREF_H

#include "mlir/IR/BuiltinAttributes.h"
#include "llvm/ADT/Twine.h"

#include <string>
#include <variant>

namespace tavrin {

/// A name passed to a builder, as an attribute or as any kind of text. Like
/// `Twine` it does not own the text, so it is only good as an argument.
class StringAttrOrRef {
public:
  StringAttrOrRef() = default;
  StringAttrOrRef(mlir::StringAttr attr) : value(attr) {}
  StringAttrOrRef(llvm::StringRef text) : value(text) {}
  StringAttrOrRef(const llvm::Twine &text) : value(&text) {}
  StringAttrOrRef(const std::string &text) : value(llvm::StringRef(text)) {}
  StringAttrOrRef(const char *text) : value(llvm::StringRef(text)) {}

  /// Returns the name as an attribute, which is null if there is no name.
  mlir::StringAttr get(mlir::MLIRContext *context) const;

private:
  std::variant<mlir::StringAttr, llvm::StringRef, const llvm::Twine *> value;
};

} // namespace tavrin

#endif // TAVRIN_SUPPORT_STRINGATTRORREF_H
