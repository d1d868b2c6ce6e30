#ifndef TAVRIN_SEQ_SEQDIALECT_H
#define TAVRIN_SEQ_SEQDIALECT_H

#include "mlir/IR/Dialect.h"

#include "tavrin/seq/SeqDialect.h.inc"

#endif // TAVRIN_SEQ_SEQDIALECT_H
