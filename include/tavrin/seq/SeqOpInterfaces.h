#ifndef TAVRIN_SEQ_SEQOPINTERFACES_H
#define TAVRIN_SEQ_SEQOPINTERFACES_H

#include "mlir/IR/OpDefinition.h"

#include "tavrin/seq/SeqOpInterfaces.h.inc"

#endif // TAVRIN_SEQ_SEQOPINTERFACES_H
