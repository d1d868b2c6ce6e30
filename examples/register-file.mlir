// A general two-port RAM, used with one port for writing and one for reading.
hw.module @register_file(%clk: !seq.clock, %write: i1, %waddr: i5, %wdata: i32,
                         %raddr: i5) {
  %yes = hw.constant true
  %no = hw.constant false
  %all_bytes = hw.constant 0xF : i4

  // Whole words are written, and the second port is strapped to read.
  %regs = seq.firmem 0, 1, old, port_order : <32 x 32, mask 4>
  seq.firmem.write_port %regs[%waddr] = %wdata, clock %clk
      enable %write mask %all_bytes : <32 x 32, mask 4>, i4
  %rdata = seq.firmem.read_write_port %regs[%raddr] = %wdata if %no, clock %clk
      enable %yes : <32 x 32, mask 4>

  // With the debugger left out, nothing reads the trace of the writes.
  %trace = seq.firmem 0, 1, undefined, undefined : <32 x 32>
  seq.firmem.write_port %trace[%waddr] = %wdata, clock %clk enable %write
      : <32 x 32>

  hw.output %rdata : i32
}
