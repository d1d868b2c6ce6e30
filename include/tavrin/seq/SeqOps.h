// The `seq` dialect of sequential hardware. This header gives all of it.

#ifndef TAVRIN_SEQ_SEQOPS_H
#define TAVRIN_SEQ_SEQOPS_H

#include "tavrin/hw/HWOps.h"
#include "tavrin/seq/SeqAttributes.h"
#include "tavrin/seq/SeqDialect.h"
#include "tavrin/seq/SeqOpInterfaces.h"
#include "tavrin/seq/SeqTypes.h"

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "tavrin/seq/SeqOps.h.inc"

#endif // TAVRIN_SEQ_SEQOPS_H
