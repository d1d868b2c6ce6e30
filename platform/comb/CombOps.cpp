/*
 * Pulls in the generated code of the dialect and registers the multiplexer, its one operation.
 */
#include "tavrin/comb/CombOps.h"

#include "tavrin/comb/CombDialect.cpp.inc"

#define GET_OP_CLASSES
#include "tavrin/comb/CombOps.cpp.inc"

void tavrin::comb::CombDialect::initialize() { addOperations<MuxOp>(); }
