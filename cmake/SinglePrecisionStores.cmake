# The rounding of a value to single precision must survive the optimiser.
# GCC 12.2 at -O2 and above loses it when its SLP vectoriser merges two
# stores of rounded values (the drawing positions of the sketches are kept
# that way). The check compiles and runs a small program with this build's
# compiler and flags, those of the build type included, and turns the
# vectoriser off when the program sees an unrounded value. A compiler that
# still loses the rounding then stops the configuration: it would draw and
# write wrong positions.
# Its result is kept until the compiler or the flags change.
set(_spr_config ${CMAKE_BUILD_TYPE})
string(TOUPPER "${_spr_config}" _spr_config_upper)
set(_spr_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_spr_config_upper}}")
set(_spr_key "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_COMPILER_VERSION}|${_spr_flags}")
if(NOT DEFINED VANTOR_SINGLE_ROUNDING_KEY OR NOT VANTOR_SINGLE_ROUNDING_KEY STREQUAL _spr_key)
  set(_spr_source ${CMAKE_CURRENT_LIST_DIR}/SinglePrecisionStores.cpp)
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${_spr_config})
  try_run(_spr_run _spr_compiled ${CMAKE_BINARY_DIR}/single-precision-check ${_spr_source}
          COMPILE_OUTPUT_VARIABLE _spr_log)
  if(NOT _spr_compiled)
    message(FATAL_ERROR "The single-precision check does not compile:\n${_spr_log}")
  endif()
  set(_spr_guard "")
  if(NOT _spr_run EQUAL 0)
    set(_spr_guard -fno-tree-slp-vectorize)
    try_run(_spr_run_guarded _spr_compiled_guarded ${CMAKE_BINARY_DIR}/single-precision-check
            ${_spr_source} COMPILE_DEFINITIONS ${_spr_guard})
    if(NOT _spr_compiled_guarded OR NOT _spr_run_guarded EQUAL 0)
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} ${_spr_flags} drops the rounding of values to "
                          "single precision even with ${_spr_guard}: choose another compiler or "
                          "optimisation level")
    endif()
  endif()
  unset(CMAKE_TRY_COMPILE_CONFIGURATION)
  unset(_spr_run CACHE)
  unset(_spr_run_guarded CACHE)
  set(VANTOR_SINGLE_ROUNDING_GUARD "${_spr_guard}" CACHE INTERNAL
      "options that keep single-precision rounding through the optimiser")
  set(VANTOR_SINGLE_ROUNDING_KEY "${_spr_key}" CACHE INTERNAL "compiler and flags the check ran with")
  if(_spr_guard)
    message(STATUS "Single-precision rounding: the optimiser drops it; building with ${_spr_guard}")
  else()
    message(STATUS "Single-precision rounding: kept")
  endif()
endif()
if(VANTOR_SINGLE_ROUNDING_GUARD)
  add_compile_options(${VANTOR_SINGLE_ROUNDING_GUARD})
endif()
