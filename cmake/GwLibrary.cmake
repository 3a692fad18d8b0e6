# gw_layer(<name> [DEPS <targets>...] [TEST_DEPS <targets>...])
# Makes the static library gw_<name> from every *.cpp of the calling folder (recursively) except
# *_test.cpp, and one test executable <name>_tests from the *_test.cpp files, registered with CTest.
function(gw_layer name)
  cmake_parse_arguments(GW "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(lib_sources "")
  set(test_sources "")
  foreach(src IN LISTS all_sources)
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources "${src}")
    elseif(NOT src MATCHES "/fuzz/")
      list(APPEND lib_sources "${src}")
    endif()
  endforeach()

  # A layer without sources yet is an interface library, so the layers above can already name it.
  if(lib_sources)
    add_library(gw_${name} STATIC ${lib_sources})
    set(scope PUBLIC)
  else()
    add_library(gw_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(gw_${name} ${scope} "${CMAKE_SOURCE_DIR}")
  target_link_libraries(gw_${name} ${scope} ${GW_DEPS})
  target_compile_definitions(gw_${name} ${scope}
    GW_RESOURCE_DIR="${GW_RESOURCE_DIR}"
    GW_GENERATED_RESOURCE_DIR="${GW_GENERATED_RESOURCE_DIR}")

  if(GW_BUILD_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE gw_${name} ${GW_TEST_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
