# Runs CMD (a list) with its output captured, as in a pipe, and fails when the output holds an
# escape character (colour codes) or the run fails.
execute_process(COMMAND ${CMD} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the benchmark failed (${result}): ${out}${err}")
endif()
string(ASCII 27 escape)
string(FIND "${out}${err}" "${escape}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "colour codes in piped output:\n${out}")
endif()
message(STATUS "${out}")
