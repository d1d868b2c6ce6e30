// Every operation of the dialect.

#ifndef TAVRIN_SEQ_SEQOPS_TD
#define TAVRIN_SEQ_SEQOPS_TD

include "tavrin/seq/SeqClockOps.td"
include "tavrin/seq/SeqMemoryOps.td"
include "tavrin/seq/SeqRegisterOps.td"

#endif // TAVRIN_SEQ_SEQOPS_TD
