/*
 * Registers the array and alias types and answers questions about types. Width is computed
 * recursively through aliases and arrays, with a negative number for unknown.
 */
#include "tavrin/hw/HWOps.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/CheckedArithmetic.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::hw;

#define GET_TYPEDEF_CLASSES
#include "tavrin/hw/HWTypes.cpp.inc"

void HWDialect::registerTypes() { addTypes<ArrayType, TypeAliasType>(); }

LogicalResult ArrayType::verify(function_ref<InFlightDiagnostic()> emitError,
                                int64_t size, Type) {
  // A size of zero is allowed.
  if (size < 0)
    return emitError() << "array size must not be negative";
  return success();
}

int64_t hw::getBitWidth(Type type) {
  constexpr int64_t unknown = -1;
  type = stripAliases(type);
  if (auto integer = dyn_cast<IntegerType>(type))
    return integer.getWidth();
  if (auto array = dyn_cast<ArrayType>(type)) {
    int64_t elementWidth = getBitWidth(array.getElementType());
    if (elementWidth < 0)
      return unknown;
    // Four elements of `i8` give 32 bits. A product that does not fit in `int64_t` counts as
    // unknown instead of wrapping.
    return llvm::checkedMul(array.getSize(), elementWidth).value_or(unknown);
  }
  // Known by name, because `seq` depends on this library.
  return type.getAbstractType().getName() == "seq.clock" ? 1 : unknown;
}

// An alias is not looked through here, so an alias of `i8` gives false.
bool hw::isHWIntegerType(Type type) { return type.isSignlessInteger(); }

Type hw::stripAliases(Type type) {
  // An alias may name another alias, hence the loop.
  while (auto alias = dyn_cast<TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}
