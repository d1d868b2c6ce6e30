// Loops that no rule may touch: the output is the input.
// RUN: tavrin-opt %s -o %t
// RUN: %{canonicalize} %s | diff -u %t -

hw.module @dividers() {
  %self = seq.clock_div %self by 1
  %a = seq.clock_div %b by 1
  %b = seq.clock_div %a by 0
  %tail = seq.clock_div %a by 2
  %end = seq.clock_div %tail by 3
  hw.output %self, %end : !seq.clock, !seq.clock
}

hw.module @gates(%e: i1, %f: i1, %g: i1) {
  %yes = hw.constant true
  %open = seq.clock_gate %open, %yes
  %self = seq.clock_gate %self, %g
  %a = seq.clock_gate %b, %e
  %b = seq.clock_gate %a, %f
  %tail = seq.clock_gate %a, %g
  hw.output %open, %self, %tail : !seq.clock, !seq.clock, !seq.clock
}

hw.module @inverters() {
  %self = seq.clock_inv %self
  %a = seq.clock_inv %b
  %b = seq.clock_inv %a
  hw.output %self, %a : !seq.clock, !seq.clock
}

hw.module @muxes(%clk: !seq.clock) {
  %yes = hw.constant true
  %no = hw.constant false
  %a = seq.clock_mux %yes, %a, %clk
  %b = seq.clock_mux %no, %clk, %b
  hw.output %a, %b : !seq.clock, !seq.clock
}

hw.module @conversions() {
  %clk = seq.to_clock %bit
  %bit = seq.from_clock %clk
  hw.output %clk : !seq.clock
}
