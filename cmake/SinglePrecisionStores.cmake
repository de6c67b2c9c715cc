# The rounding of a value to single precision must survive the optimiser.
# GCC 12.2 at -O2 and above loses it when its SLP vectoriser merges two
# stores of rounded values (the drawing positions of the sketches are kept
# that way). The check builds and runs a small program with this build's
# compiler and flags, those of the build type included, and turns the
# vectoriser off when the program sees an unrounded value. A compiler that
# still loses the rounding then stops the configuration: it would draw and
# write wrong positions.
# The program gets the guard as a compile option of its target, as the
# build then gets it for all of its own (add_compile_options).
# Its result is kept until the compiler or the flags change.
set(_spr_config ${CMAKE_BUILD_TYPE})
string(TOUPPER "${_spr_config}" _spr_config_upper)
set(_spr_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_spr_config_upper}}")
set(_spr_key "${CMAKE_CXX_COMPILER}|${CMAKE_CXX_COMPILER_VERSION}|${_spr_flags}")

# Builds the check with the given compile options and runs it: the exit
# code in <result> (0: the values are rounded), or "not built" with the
# compiler's output in <log>.
function(vantor_single_precision_check result log options)
  set(dir ${CMAKE_BINARY_DIR}/single-precision-check)
  file(REMOVE_RECURSE ${dir})
  set(flags -DCMAKE_BUILD_TYPE:STRING=${_spr_config} "-DCMAKE_CXX_FLAGS:STRING=${CMAKE_CXX_FLAGS}"
            "-DVANTOR_CHECK_OPTIONS:STRING=${options}")
  if(_spr_config)
    list(APPEND flags "-DCMAKE_CXX_FLAGS_${_spr_config_upper}:STRING=${CMAKE_CXX_FLAGS_${_spr_config_upper}}")
  endif()
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${_spr_config})
  try_compile(built PROJECT single_precision_check
              SOURCE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SinglePrecisionStores BINARY_DIR ${dir}
              NO_CACHE CMAKE_FLAGS ${flags} OUTPUT_VARIABLE output)
  if(built)
    execute_process(COMMAND ${dir}/single_precision_check RESULT_VARIABLE code)
  else()
    set(code "not built")
  endif()
  set(${result} "${code}" PARENT_SCOPE)
  set(${log} "${output}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED VANTOR_SINGLE_ROUNDING_KEY OR NOT VANTOR_SINGLE_ROUNDING_KEY STREQUAL _spr_key)
  vantor_single_precision_check(_spr_run _spr_log "")
  if(_spr_run STREQUAL "not built")
    message(FATAL_ERROR "The single-precision check does not compile:\n${_spr_log}")
  endif()
  set(_spr_guard "")
  if(NOT _spr_run EQUAL 0)
    set(_spr_guard -fno-tree-slp-vectorize)
    vantor_single_precision_check(_spr_run_guarded _spr_log "${_spr_guard}")
    if(NOT _spr_run_guarded EQUAL 0)
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} ${_spr_flags} drops the rounding of values to "
                          "single precision even with ${_spr_guard}: choose another compiler or "
                          "optimisation level")
    endif()
  endif()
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
