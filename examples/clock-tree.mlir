// The clock tree of a chip whose test and bypass modes are strapped off.
hw.module @clock_tree(%osc: !seq.clock, %uart_on: i1) {
  %off = hw.constant false

  %half = seq.clock_div %osc by 1
  %bus = seq.clock_mux %off, %osc, %half
  %baud = seq.clock_div %bus by 4

  // The power controller and the UART each gate the clock with the same signal.
  %powered = seq.clock_gate %baud, %uart_on, %off
  %uart = seq.clock_gate %powered, %uart_on, %off

  hw.output %uart : !seq.clock
}
