# Builds the fixture's data file, plays it with the automatic player on two workers and checks the
# report: level 1 cleared, level 2 not cleared, and a failing exit code.
execute_process(COMMAND "${MAKE_DATA}" "${FIXTURE}" "${OUT}" RESULT_VARIABLE made OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "make_data failed: ${out}${err}")
endif()
execute_process(COMMAND "${AUTOPLAY}" "${OUT}" --table --jobs 2 --seed 3 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}${err}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "exit code ${result}, expected 1 (a level not cleared)")
endif()
foreach(expected
    "\n    1  Fixture      1  cleared "
    "\n    2  Fixture      2  NOT CLEARED    2/2 "
    "out of moves"
    "autoplay: 2 levels, 1 cleared, 1 not cleared")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the report lacks \"${expected}\"")
  endif()
endforeach()
