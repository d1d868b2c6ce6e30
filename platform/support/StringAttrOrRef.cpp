/*
 * Converts whichever form of name is held to an attribute; a default-constructed object holds a
 * null attribute and returns it.
 */
#include "tavrin/support/StringAttrOrRef.h"

using namespace mlir;

StringAttr tavrin::StringAttrOrRef::get(MLIRContext *context) const {
  if (const auto *text = std::get_if<StringRef>(&value))
    return StringAttr::get(context, *text);
  if (const auto *text = std::get_if<const Twine *>(&value))
    return StringAttr::get(context, **text);
  return std::get<StringAttr>(value);
}
