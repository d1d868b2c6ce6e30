/*
 * Implements the building, parsing, printing, folding and verifying of modules, constants,
 * bitcasts and arrays. Builders and parsers fill an `OperationState`, and whatever can be derived,
 * such as a terminator or a result type, is added there instead of being asked for. The verifiers
 * then check what a caller could still get wrong by giving types explicitly. Each custom printer
 * leaves out what its parser can restore, so the two must change together.
 */
#include "tavrin/hw/HWOps.h"

using namespace mlir;
using namespace tavrin::hw;

#define GET_OP_CLASSES
#include "tavrin/hw/HWOps.cpp.inc"

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringRef name, TypeRange inputs) {
  state.getOrAddProperties<Properties>().sym_name = builder.getStringAttr(name);
  Region &body = *state.addRegion();
  // The block has to exist first, because the arguments of a region are those of its entry block.
  body.emplaceBlock();
  for (Type type : inputs)
    body.addArgument(type, state.location);
  ensureTerminator(body, builder, state.location);
}

ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::Argument> inputs;
  Region &body = *result.addRegion();
  // The order of these calls is the syntax: name, typed inputs, optional attributes, body. The
  // inputs become the arguments of the entry block.
  if (parser.parseSymbolName(
          result.getOrAddProperties<Properties>().sym_name) ||
      parser.parseArgumentList(inputs, AsmParser::Delimiter::Paren,
                               /*allowType=*/true) ||
      parser.parseOptionalAttrDictWithKeyword(result.attributes) ||
      parser.parseRegion(body, inputs))
    return failure();
  // The text may leave out the terminator, so it is added here if missing.
  ensureTerminator(body, parser.getBuilder(), result.location);
  return success();
}

void HWModuleOp::print(OpAsmPrinter &printer) {
  printer << ' ';
  printer.printSymbolName(getSymName());
  printer << '(';
  llvm::interleaveComma(
      getBody()->getArguments(), printer,
      [&](BlockArgument input) { printer.printRegionArgument(input); });
  printer << ')';
  // The name is already printed as the symbol, so it is kept out of the dictionary.
  printer.printOptionalAttrDictWithKeyword((*this)->getAttrs(),
                                           {getSymNameAttrName()});
  printer << ' ';
  // The entry arguments stand in the parentheses above and must not appear twice.
  printer.printRegion(getBodyRegion(), /*printEntryBlockArgs=*/false);
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       IntegerAttr value) {
  // `type` must be an integer type here, since `index` has no bit width to ask for.
  unsigned width = type.getIntOrFloatBitWidth();
  APInt bits = value.getValue();
  // A value without bits has no sign to extend.
  bool hasSign = !value.getType().isUnsignedInteger() && bits.getBitWidth() > 0;
  // Widening keeps the number: an `i8` of -1 becomes 0xFFFF as `i16`, while a `ui8` of 255 becomes
  // 0x00FF. Narrowing drops the high bits either way.
  bits = hasSign ? bits.sextOrTrunc(width) : bits.zextOrTrunc(width);
  build(builder, state, IntegerAttr::get(type, bits));
}

void ConstantOp::build(OpBuilder &, OperationState &state, IntegerAttr value) {
  state.getOrAddProperties<Properties>().value = value;
  // The result type is that of the attribute, the same rule as in `inferReturnTypes`.
  state.addTypes(value.getType());
}

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  build(builder, state,
        IntegerAttr::get(builder.getIntegerType(value.getBitWidth()), value));
}

LogicalResult ConstantOp::inferReturnTypes(MLIRContext *,
                                           std::optional<Location>,
                                           Adaptor adaptor,
                                           SmallVectorImpl<Type> &types) {
  types.push_back(adaptor.getValueAttr().getType());
  return success();
}

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

LogicalResult BitcastOp::verify() {
  int64_t width = getBitWidth(getInput().getType());
  // The sign is checked too, because two unknown widths are both negative and would compare as
  // equal.
  if (width < 0 || width != getBitWidth(getType()))
    return emitOpError("requires two types of the same known width");
  return success();
}

static ArrayType getArrayOf(size_t size, Type elementType) {
  return ArrayType::get(elementType.getContext(), size, elementType);
}

void ArrayCreateOp::build(OpBuilder &builder, OperationState &state,
                          ValueRange elements) {
  // The element type comes from the first operand, so `elements` must not be empty.
  build(builder, state, getArrayOf(elements.size(), elements.front().getType()),
        elements);
}

ParseResult ArrayCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> elements;
  Type elementType;
  if (parser.parseOperandList(elements) ||
      parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColonType(elementType))
    return failure();
  // Only the element type is written. Three operands followed by `: i8` give an array of three
  // `i8`.
  result.addTypes(getArrayOf(elements.size(), elementType));
  return parser.resolveOperands(elements, elementType, result.operands);
}

void ArrayCreateOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getElements();
  printer.printOptionalAttrDict((*this)->getAttrs());
  printer << " : " << getType().getElementType();
}

LogicalResult ArrayCreateOp::verify() {
  ArrayType type = getType();
  // A result type given explicitly may disagree with the operands in count or in element type.
  if (type.getSize() != getNumOperands() ||
      !llvm::all_of(getOperandTypes(), [&](Type elementType) {
        return elementType == type.getElementType();
      }))
    return emitOpError("has operands that do not make up ") << type;
  return success();
}
