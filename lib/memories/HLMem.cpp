/*
 * Holds the builders, textual forms and result names of the multi-dimensional memory and its
 * ports, plus a check of addresses against a memory type. The text of a port spells out only the
 * memory type, from which the parsers derive the type of each operand. Operands and derived types
 * are paired by position, so both lists must keep the order memory, addresses, then the port's own
 * operands. Each printer has to write what its parser reads.
 */
#include "tavrin/seq/SeqOps.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

bool seq::isValidIndexValues(Value memory, ValueRange addresses) {
  auto memoryType = dyn_cast<HLMemType>(memory.getType());
  auto fits = [](Type type, Type required) {
    return type.isInteger(required.getIntOrFloatBitWidth());
  };
  // `all_of_zip` is also false when the lengths differ, so too few or too many addresses are
  // rejected as well. A memory with address types `i4` and `i2` takes exactly one 4-bit and one
  // 2-bit value, in that order.
  return memoryType && llvm::all_of_zip(addresses.getTypes(),
                                        memoryType.getAddressTypes(), fits);
}

void HLMemOp::build(OpBuilder &builder, OperationState &state, Value clk,
                    Value rst, StringRef name, ArrayRef<int64_t> shape,
                    Type elementType) {
  build(builder, state,
        HLMemType::get(builder.getContext(), shape, elementType), clk, rst,
        name);
}

void HLMemOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  setName(getMemory(), getName());
}

using OperandList = SmallVector<OpAsmParser::UnresolvedOperand>;

/// Reads `%memory[%address, ...]`.
static ParseResult parseElement(OpAsmParser &parser, OperandList &operands) {
  // A `ParseResult` converts to true on failure, so the chain stops at the first error. The memory
  // lands at index 0 and the addresses are appended behind it.
  return failure(
      parser.parseOperand(operands.emplace_back()) ||
      parser.parseOperandList(operands, OpAsmParser::Delimiter::Square));
}

/// Returns the types of the operands that `parseElement` reads.
static SmallVector<Type> getElementOperandTypes(HLMemType memoryType) {
  SmallVector<Type> types = {memoryType};
  llvm::append_range(types, memoryType.getAddressTypes());
  return types;
}

void ReadPortOp::build(OpBuilder &builder, OperationState &state, Value memory,
                       ValueRange addresses, Value rdEn, unsigned latency) {
  // The result type is the element type of the memory. The `cast` requires `memory` to be of type
  // `HLMemType`.
  build(builder, state, cast<HLMemType>(memory.getType()).getElementType(),
        memory, addresses, rdEn, latency);
}

ParseResult ReadPortOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();
  SMLoc loc = parser.getCurrentLocation();
  OperandList operands;
  if (parseElement(parser, operands))
    return failure();
  // Must be taken before the enable joins the list, or the enable would count as an address. The 1
  // subtracted is the memory.
  int32_t numAddresses = operands.size() - 1;

  bool hasEnable = succeeded(parser.parseOptionalKeyword("rden"));
  HLMemType memoryType;
  if ((hasEnable && parser.parseOperand(operands.emplace_back())) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(memoryType))
    return failure();

  SmallVector<Type> types = getElementOperandTypes(memoryType);
  if (hasEnable)
    types.push_back(builder.getI1Type());
  result.addTypes(memoryType.getElementType());
  // The addresses vary in number and the enable is optional, so the flat operand list needs these
  // sizes to be split again. `%m[%a, %b] rden %e` gives 1, 2, 1, and without `rden` it gives 1, 2,
  // 0.
  result.addAttribute(
      getOperandSegmentSizesAttrName(result.name),
      builder.getDenseI32ArrayAttr({1, numAddresses, hasEnable ? 1 : 0}));
  // Also reports an address count that differs from the memory's, since the lists of operands and
  // types then have different lengths.
  return parser.resolveOperands(operands, types, loc, result.operands);
}

void ReadPortOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getMemory() << '[' << getAddresses() << ']';
  if (getRdEn())
    printer << " rden " << getRdEn();
  // The segment sizes are left out because `parse` works them out again from the text.
  printer.printOptionalAttrDict((*this)->getAttrs(),
                                {getOperandSegmentSizesAttrName()});
  printer << " : " << getMemory().getType();
}

void ReadPortOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  // A memory that does not come straight from an `HLMemOp`, such as a block argument, has no name
  // to borrow, and no name is suggested.
  if (auto memory = getMemory().getDefiningOp<HLMemOp>())
    setName(getData(), (memory.getName() + "_rdata").str());
}

ParseResult WritePortOp::parse(OpAsmParser &parser, OperationState &result) {
  SMLoc loc = parser.getCurrentLocation();
  OperandList operands;
  HLMemType memoryType;
  if (parseElement(parser, operands) ||
      parser.parseOperand(operands.emplace_back()) ||
      parser.parseKeyword("wren") ||
      parser.parseOperand(operands.emplace_back()) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(memoryType))
    return failure();

  SmallVector<Type> types = getElementOperandTypes(memoryType);
  // Same order as parsed above: the data, then the enable.
  types.append({memoryType.getElementType(), parser.getBuilder().getI1Type()});
  return parser.resolveOperands(operands, types, loc, result.operands);
}

void WritePortOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getMemory() << '[' << getAddresses() << "] " << getData()
          << " wren " << getWrEn();
  printer.printOptionalAttrDict((*this)->getAttrs());
  printer << " : " << getMemory().getType();
}
