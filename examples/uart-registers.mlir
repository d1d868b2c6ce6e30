// The registers of a UART, instantiated with some of its options tied off.
hw.module @uart_registers(%clk: !seq.clock, %rst: i1, %write: i1, %bus: i8,
                          %rx: i1) {
  %yes = hw.constant true
  %no = hw.constant false
  %zero = hw.constant 0 : i8

  // The enable already holds the value, so the multiplexer is redundant.
  %next = comb.mux %write, %bus, %divisor : i8
  %divisor = seq.compreg.ce %next, %clk, %write reset %rst, %zero : i8

  // Sampling is always on, and the soft reset is not connected.
  %sample = seq.compreg.ce %rx, %clk, %yes : i1
  %synced = seq.firreg %sample clock %clk reset sync %no, %yes : i1

  // Without parity checking, nothing ever sets the error flag.
  %parity_error = seq.firreg %parity_error clock %clk reset async %rst, %no : i1

  hw.output %divisor, %synced, %parity_error : i8, i1, i1
}
