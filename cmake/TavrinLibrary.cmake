# Where generated code goes: the headers that users include, and the
# definitions that only the libraries themselves compile.
set(TAVRIN_GENERATED_HEADERS ${PROJECT_BINARY_DIR}/include)
set(TAVRIN_GENERATED_SOURCES ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${TAVRIN_GENERATED_HEADERS} ${TAVRIN_GENERATED_SOURCES})

# tavrin_add_library(<name> INCLUDE_DIR <dir> SOURCES <file>...)
#
# Adds and installs the shared library TAVRIN<name>, also known as
# Tavrin::<name>, whose public headers and TableGen files are in <dir>.
function(tavrin_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" INCLUDE_DIR SOURCES)
  cmake_path(ABSOLUTE_PATH arg_INCLUDE_DIR)
  set(target TAVRIN${name})

  add_library(${target} SHARED ${arg_SOURCES})
  add_library(Tavrin::${name} ALIAS ${target})
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_link_libraries(${target} PUBLIC MLIR LLVM)
  # Lets the many small accessors be inlined, although they are exported.
  target_compile_options(${target} PRIVATE
    -fno-semantic-interposition -fvisibility-inlines-hidden)
  target_include_directories(${target}
    PUBLIC $<BUILD_INTERFACE:${arg_INCLUDE_DIR}>)
  # Warnings in MLIR's headers and in generated code are not ours to mend.
  target_include_directories(${target} SYSTEM
    PUBLIC "$<BUILD_INTERFACE:${MLIR_INCLUDE_DIRS};${LLVM_INCLUDE_DIRS}>"
           $<BUILD_INTERFACE:${TAVRIN_GENERATED_HEADERS}>
    PRIVATE ${TAVRIN_GENERATED_SOURCES})

  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name}
    INSTALL_RPATH $ORIGIN
    INSTALL_RPATH_USE_LINK_PATH ON)
  install(TARGETS ${target} EXPORT TavrinTargets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY ${arg_INCLUDE_DIR}/ TYPE INCLUDE)
endfunction()

# tavrin_run_tablegen(<library> <td> <output> <flag>...)
#
# Makes <output> from <td>, with the include path of the target <library>.
function(tavrin_run_tablegen library td output)
  cmake_path(ABSOLUTE_PATH td)
  cmake_path(GET output PARENT_PATH output_dir)
  file(MAKE_DIRECTORY ${output_dir})
  set(includes $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
  add_custom_command(OUTPUT ${output}
    COMMAND mlir-tblgen ${ARGN} "-I$<JOIN:${includes},;-I>" ${td}
            -o ${output} -d ${output}.d --write-if-changed
    DEPENDS ${td} mlir-tblgen
    DEPFILE ${output}.d
    COMMAND_EXPAND_LISTS VERBATIM)
endfunction()

# tavrin_tablegen(<library> <td> <kind> <stem>)
#
# Generates <stem>.h.inc and <stem>.cpp.inc for the target <library>, with
# mlir-tblgen's -gen-<kind>-decls and -gen-<kind>-defs.
function(tavrin_tablegen library td kind stem)
  set(decls ${TAVRIN_GENERATED_HEADERS}/${stem}.h.inc)
  set(defs ${TAVRIN_GENERATED_SOURCES}/${stem}.cpp.inc)
  tavrin_run_tablegen(${library} ${td} ${decls} -gen-${kind}-decls)
  tavrin_run_tablegen(${library} ${td} ${defs} -gen-${kind}-defs)
  target_sources(${library} PRIVATE ${decls} ${defs})

  cmake_path(GET stem PARENT_PATH folder)
  install(FILES ${decls} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endfunction()
