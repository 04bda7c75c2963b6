# Helpers shared by every folder's CMakeLists.txt.
#
# Each library sees only its own headers and those of the libraries it links: mq_library stages a
# private include root per target in the build tree (a symlink to the folder at its path under the
# repository), so `#include "game/..."` from an engine folder fails to compile instead of quietly
# working.

set(MQ_STAGED_INCLUDES "${CMAKE_BINARY_DIR}/staged-include")


# mq_library(<name> [DEPS <targets...>])
# Builds every .cpp of the current folder (not of subfolders) into a static library.
function(mq_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  file(RELATIVE_PATH reldir "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${MQ_STAGED_INCLUDES}/${name}")
  get_filename_component(parent "${root}/${reldir}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${reldir}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${reldir}" SYMBOLIC)
  endif()
  target_include_directories(${name} ${scope} "${root}")
  if(ARG_DEPS)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
  endif()
  target_compile_definitions(${name} ${scope} MQ_ASSET_DIR="${MQ_ASSET_DIR}")
endfunction()

# mq_test(<name> SOURCES <files...> DEPS <targets...>)
# A GoogleTest executable registered with CTest. Tests run headless: no window, no sound device.
function(mq_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/cmake/TestEnvironment.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    MQ_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    MQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# mq_bench(<name> SOURCES <files...> DEPS <targets...>)
function(mq_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE MQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
