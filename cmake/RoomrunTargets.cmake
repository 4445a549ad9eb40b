# Shared helpers for the project's own targets: warnings as errors, one library per module,
# one test executable per layer.

function(roomrun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# roomrun_module(NAME <target> DIR <folder> [DEPS <libs...>])
# A static library made of every .cpp in the folder (not recursive).
function(roomrun_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(NOT sources)
    # A module whose sources are not written yet: keep dependents linking.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}_empty.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}_empty.cpp)
  endif()
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  roomrun_warnings(${M_NAME})
endfunction()

# roomrun_test_suite(NAME <exe> LABELS <labels...> DIRS <folders...> DEPS <libs...>)
# One GoogleTest executable built from every .cpp under the given folders.
function(roomrun_test_suite)
  cmake_parse_arguments(T "" "NAME" "LABELS;DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${T_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE ROOMRUN_CONTENT_DIR="${ROOMRUN_CONTENT_DIR}"
                                               ROOMRUN_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  roomrun_warnings(${T_NAME})
  # Labels are set from a script that runs after discovery: passing a list through
  # gtest_discover_tests(PROPERTIES ...) would flatten "flow;scenario" into one label.
  gtest_discover_tests(${T_NAME} TEST_LIST ${T_NAME}_TESTS DISCOVERY_TIMEOUT 60)
  set(labels_script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
  file(WRITE ${labels_script} "set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES LABELS \"${T_LABELS}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_script})
endfunction()
