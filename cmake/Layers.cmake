# Each folder under src/ is one library target. Its headers are reachable as <folder/path/File.h> only
# by targets that link it: every target gets an include root of its own in the build tree, holding a link
# to its source folder, so an include against the layer order fails to build.

set(TV_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports std::optional members as "maybe uninitialized" at -O2 where they are not.
  list(APPEND TV_WARNINGS -Wno-maybe-uninitialized)
endif()

function(tv_layer NAME)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A layer's Main.cpp is the program's entry, built into an executable of its own rather than the library.
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  set(root ${CMAKE_BINARY_DIR}/include/${NAME})
  get_filename_component(parent ${root}/${ARG_DIR} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${ARG_DIR})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${ARG_DIR} SYMBOLIC)
  endif()
  if(sources)
    add_library(${NAME} STATIC ${sources})
    target_include_directories(${NAME} PUBLIC ${root})
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${NAME} PRIVATE ${TV_WARNINGS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${root})
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A test executable of one layer, registered with CTest.
function(tv_test NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${NAME} ${sources})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${NAME} PRIVATE ${TV_WARNINGS})
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "TV_TEST=1")
endfunction()
