# Installs the build into PREFIX and runs the installed game: it must take its resources from the
# installed share folder, not from the tree it was built in, and the installed data file must load.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
set(share "${PREFIX}/${SHARE}")
execute_process(COMMAND "${PREFIX}/${BIN}/gleamwhirl" --headless --frames 3 --data-dir "${PREFIX}/player"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${result}): ${out}${err}")
endif()
string(FIND "${out}${err}" "Resources: ${PREFIX}/player/Data/Resources, ${share}; data folder: ${PREFIX}/player" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game does not read its installed resources:\n${out}${err}")
endif()
execute_process(COMMAND "${PREFIX}/${BIN}/gleamwhirl" --check-data "${share}/Data.Root.bin" RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed data file does not load: ${out}${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed game reads ${share}: ${out}")
