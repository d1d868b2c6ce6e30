/*
 * Registers the types of the dialect, reads and prints the shaped memory type, and derives the
 * integer types that address a memory or carry its data. Address widths come from the number of
 * entries, rounded up to whole bits. `FirMemType` raises them to at least one bit, while
 * `HLMemType` may give zero.
 */
#include "tavrin/seq/SeqTypes.h"
#include "dialect/Widths.h"
#include "tavrin/hw/HWOps.h"
#include "tavrin/seq/SeqDialect.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/SmallVectorExtras.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

/// Reads an unsigned parameter. On its own, MLIR's integer reader would take
/// `-1` and `true` for the largest value of the type.
template <typename T>
static FailureOr<T> parseSize(AsmParser &parser) {
  // Taken before the sign or keyword is consumed, so that the error points at it.
  SMLoc loc = parser.getCurrentLocation();
  if (succeeded(parser.parseOptionalMinus()) ||
      succeeded(parser.parseOptionalKeyword("true")))
    return parser.emitError(loc, "expected non-negative integer value");
  return FieldParser<T>::parse(parser);
}

#define GET_TYPEDEF_CLASSES
#include "tavrin/seq/SeqTypes.cpp.inc"

void SeqDialect::registerTypes() {
  addTypes<HLMemType, FirMemType, ClockType, ImmutableType>();
}

// A width of one is not enough on its own: the type must also be an HW integer.
bool seq::isClockOrI1Type(Type type) {
  return hw::type_isa<ClockType>(type) ||
         (hw::isHWIntegerType(type) && hw::getBitWidth(type) == 1);
}

/// Returns the number of bits that tell `size` entries apart. A size of 0 wraps
/// around and gives 64.
static unsigned getAddressWidth(uint64_t size) {
  // Five entries need 3 bits, and a single entry needs none.
  return llvm::Log2_64_Ceil(size);
}

HLMemType HLMemType::get(MLIRContext *context, ArrayRef<int64_t> shape,
                         Type elementType) {
  // `Base::get` would abort on an empty shape in a build with assertions.
  return mlir::detail::TypeUniquer::get<HLMemType>(context, shape, elementType);
}

// Runs `verify`, and returns null after reporting through `emitError` if the shape is empty.
HLMemType HLMemType::getChecked(function_ref<InFlightDiagnostic()> emitError,
                                MLIRContext *context, ArrayRef<int64_t> shape,
                                Type elementType) {
  return Base::getChecked(emitError, context, shape, elementType);
}

LogicalResult HLMemType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<int64_t> shape, Type) {
  if (shape.empty())
    return emitError() << "shape must have at least one dimension.";
  return success();
}

// Gives one type per dimension, in order: a shape of 16x5x1 gives `i4`, `i3` and `i0`.
SmallVector<Type> HLMemType::getAddressTypes() const {
  return llvm::map_to_vector(getShape(), [&](int64_t size) -> Type {
    return IntegerType::get(getContext(), getAddressWidth(size));
  });
}

// Keeps the current shape if none is given.
HLMemType HLMemType::cloneWith(std::optional<ArrayRef<int64_t>> shape,
                               Type elementType) const {
  return get(elementType.getContext(), shape.value_or(getShape()), elementType);
}

Type HLMemType::parse(AsmParser &parser) {
  SmallVector<int64_t> shape;
  Type elementType;
  if (parser.parseLess() ||
      parser.parseDimensionList(shape, /*allowDynamic=*/false) ||
      parser.parseType(elementType) || parser.parseGreater())
    return {};
  return get(parser.getContext(), shape, elementType);
}

void HLMemType::print(AsmPrinter &printer) const {
  printer << '<';
  // An `x` follows every size, the last one too, so 4x8 elements of `i32` give `<4x8xi32>`, which
  // `parse` reads back.
  for (int64_t size : getShape())
    printer << size << 'x';
  printer << getElementType() << '>';
}

// A depth of 1 gives `i1`, although one entry needs no address bits. A depth of 5 gives `i3`.
IntegerType FirMemType::getAddressType() const {
  return IntegerType::get(getContext(),
                          std::max(1U, getAddressWidth(getDepth())));
}

// A width of 0 gives `i1`. A width beyond MLIR's limit gives null, so check the result before
// using it.
IntegerType FirMemType::getDataType() const {
  return getIntegerTypeOrNull(getContext(), std::max(1U, getWidth()));
}
