#ifndef TAVRIN_SEQ_SEQATTRIBUTES_H
#define TAVRIN_SEQ_SEQATTRIBUTES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/OpImplementation.h"

#include "tavrin/seq/SeqEnums.h.inc"

#define GET_ATTRDEF_CLASSES
#include "tavrin/seq/SeqAttributes.h.inc"

#endif // TAVRIN_SEQ_SEQATTRIBUTES_H
