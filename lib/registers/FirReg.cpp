#include "dialect/AttrDict.h"
#include "dialect/Widths.h"
#include "tavrin/seq/SeqOps.h"

#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace tavrin;
using namespace tavrin::seq;

void FirRegOp::build(OpBuilder &builder, OperationState &state, Value next,
                     Value clk, StringAttr name, hw::InnerSymAttr innerSym,
                     Attribute preset) {
  // Not a `cast`: a preset of the wrong kind is for the verifier to report.
  build(builder, state, next.getType(), next, clk, name, innerSym,
        IntegerAttr(preset.getImpl()), /*reset=*/Value(),
        /*resetValue=*/Value(), /*isAsync=*/UnitAttr());
}

void FirRegOp::build(OpBuilder &builder, OperationState &state, Value next,
                     Value clk, StringAttr name, Value reset, Value resetValue,
                     hw::InnerSymAttr innerSym, bool isAsync) {
  build(builder, state, next.getType(), next, clk, name, innerSym,
        /*preset=*/IntegerAttr(), reset, resetValue,
        isAsync ? builder.getUnitAttr() : UnitAttr());
}

/// Reads the number after `preset`. Its width is only known once the type of
/// the register has been read.
static ParseResult parsePresetValue(OpAsmParser &parser, APInt &value) {
  SMLoc loc = parser.getCurrentLocation();
  OptionalParseResult result = parser.parseOptionalInteger(value);
  if (!result.has_value() || failed(*result))
    return parser.emitError(loc, "expected integer value");
  if (value.isNegative())
    return parser.emitError(loc, "preset value must not be negative");
  return success();
}

/// Makes `value`, which was read at `loc`, a preset for a register of `type`.
static ParseResult resolvePreset(OpAsmParser &parser, SMLoc loc,
                                 const APInt &value, Type type,
                                 IntegerAttr &preset) {
  int64_t width = hw::type_isa<ClockType>(type) ? 1 : hw::getBitWidth(type);
  IntegerType bitsType = getIntegerTypeOrNull(type.getContext(), width);
  if (!bitsType)
    return parser.emitError(loc, "cannot preset register of unknown width");
  if (value.getActiveBits() > width)
    return parser.emitError(loc, "preset value too large");
  preset = IntegerAttr::get(bitsType, value.zextOrTrunc(width));
  return success();
}

/// Names the register after its result, unless the dictionary names it.
static void setNameFromResult(OpAsmParser &parser, OperationState &result) {
  if (result.attributes.get(FirRegOp::getNameAttrName(result.name)))
    return;
  StringRef name = parser.getResultName(0).first;
  if (!name.empty() && llvm::isDigit(name.front()))
    name = "";
  result.getOrAddProperties<FirRegOp::Properties>().name =
      parser.getBuilder().getStringAttr(name);
}

ParseResult FirRegOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &builder = parser.getBuilder();
  Properties &properties = result.getOrAddProperties<Properties>();

  SMLoc startLoc = parser.getCurrentLocation();
  OpAsmParser::UnresolvedOperand next, clk, reset, resetValue;
  if (parser.parseOperand(next) || parser.parseKeyword("clock") ||
      parser.parseOperand(clk))
    return failure();

  if (succeeded(parser.parseOptionalKeyword("sym")) &&
      parser.parseCustomAttributeWithFallback(properties.inner_sym))
    return failure();

  bool hasReset = succeeded(parser.parseOptionalKeyword("reset"));
  if (hasReset) {
    if (succeeded(parser.parseOptionalKeyword("async")))
      properties.isAsync = builder.getUnitAttr();
    else if (failed(parser.parseOptionalKeyword("sync")))
      return parser.emitError(startLoc,
                              "invalid reset, expected 'sync' or 'async'");
    if (parser.parseOperand(reset) || parser.parseComma() ||
        parser.parseOperand(resetValue))
      return failure();
  }

  bool hasPreset = succeeded(parser.parseOptionalKeyword("preset"));
  SMLoc presetLoc = parser.getCurrentLocation();
  APInt preset;
  if (hasPreset && parsePresetValue(parser, preset))
    return failure();

  Type type;
  if (parseCheckedAttrDict<FirRegOp>(parser, result.attributes) ||
      parser.parseColonType(type))
    return failure();
  result.addTypes(type);
  if (hasPreset &&
      resolvePreset(parser, presetLoc, preset, type, properties.preset))
    return failure();
  setNameFromResult(parser, result);

  if (parser.resolveOperand(next, type, result.operands) ||
      parser.resolveOperand(clk, builder.getType<ClockType>(), result.operands))
    return failure();
  return failure(
      hasReset &&
      (parser.resolveOperand(reset, builder.getI1Type(), result.operands) ||
       parser.resolveOperand(resetValue, type, result.operands)));
}

/// The name may be null in a register that is printed without being verified.
static bool hasName(FirRegOp reg) {
  return reg.getNameAttr() && !reg.getName().empty();
}

/// Returns true if `setNameFromResult` gives the register its name back.
static bool isNamedByResult(OpAsmPrinter &printer, FirRegOp reg) {
  if (!hasName(reg))
    return true;
  SmallString<32> printed;
  llvm::raw_svector_ostream stream(printed);
  printer.printOperand(reg.getData(), stream);
  return printed.substr(1) == reg.getName();
}

/// Returns true for a preset, such as `-1 : i16777215`, that is short as an
/// attribute but could take hours to write out as an unsigned decimal.
static bool isTooLongAsUnsigned(const APInt &preset) {
  constexpr unsigned maxWidth = 1 << 16;
  return preset.getBitWidth() > maxWidth && preset.isNegative();
}

void FirRegOp::print(OpAsmPrinter &printer) {
  printer << ' ' << getNext() << " clock " << getClk();
  if (hw::InnerSymAttr symbol = getInnerSymAttr()) {
    printer << " sym ";
    symbol.print(printer);
  }
  if (getReset())
    printer << " reset " << (getIsAsync() ? "async " : "sync ") << getReset()
            << ", " << getResetValue();

  // Not `getAttrs`, which would intern a dictionary for every register.
  NamedAttrList attrs((*this)->getDiscardableAttrDictionary());
  if (!isNamedByResult(printer, *this))
    attrs.set(getNameAttrName(), getNameAttr());
  if (std::optional<APInt> preset = getPreset()) {
    if (isTooLongAsUnsigned(*preset)) {
      attrs.set(getPresetAttrName(), getPresetAttr());
    } else {
      printer << " preset ";
      preset->print(printer.getStream(), /*isSigned=*/false);
    }
  }
  printer.printOptionalAttrDict(attrs);
  printer << " : " << getNext().getType();
}

LogicalResult FirRegOp::verify() {
  // Counted, because the accessors split the optional operands evenly and so
  // overlook an odd one.
  unsigned resetOperands = getNumOperands() - 2;
  if ((resetOperands != 0 || getIsAsync()) && resetOperands != 2)
    return emitOpError("must specify reset and reset value");

  if (IntegerAttr preset = getPresetAttr();
      preset && hw::getBitWidth(preset.getType()) != hw::getBitWidth(getType()))
    return emitOpError("preset type width must match register type");
  return success();
}

void FirRegOp::getAsmResultNames(OpAsmSetValueNameFn setName) {
  if (hasName(*this))
    setName(getData(), getName());
}

std::optional<size_t> FirRegOp::getTargetResultIndex() { return 0; }
