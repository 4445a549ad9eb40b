# Shared helpers for the project's own targets: warnings as errors, one library per module,
# one test program per layer.

function(roomrun_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# Precompiled headers. Parsing the standard library, fmt, GLM and the engine's core headers again in every
# source was a large share of the build, so each is parsed once into a precompiled header that every
# library and program reuses: roomrun_pch for the game's code, roomrun_test_pch (the same plus GoogleTest
# and the engine pieces every fixture builds on) for the test programs. Only headers that are free to
# include everywhere belong here: nothing from SDL, Bullet, Recast, curl, SQLite or nlohmann.
# With the standard headers precompiled, GCC 12 can report a false -Warray-bounds inside std::string's
# operator+ in a file that builds cleanly without them; such a file is built without the precompiled
# header (SKIP_PRECOMPILE_HEADERS), as ContentJson.cpp is.
set(ROOMRUN_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <vector> <fmt/format.h>
    <engine/core/GameObject.h> <engine/core/Log.h> <engine/core/Math.h>)
set(ROOMRUN_TEST_PCH_HEADERS ${ROOMRUN_PCH_HEADERS} <gtest/gtest.h> <engine/core/Engine.h> <engine/core/Time.h>
                             <engine/resources/Resources.h>)

# The two targets that own the precompiled headers; each compiles nothing but its header.
function(roomrun_precompiled_header_targets)
  file(WRITE ${CMAKE_BINARY_DIR}/roomrun_pch.cpp "")
  add_library(roomrun_pch OBJECT ${CMAKE_BINARY_DIR}/roomrun_pch.cpp)
  target_include_directories(roomrun_pch PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(roomrun_pch PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(roomrun_pch PRIVATE ${ROOMRUN_PCH_HEADERS})
  roomrun_warnings(roomrun_pch)

  add_library(roomrun_test_pch OBJECT ${CMAKE_BINARY_DIR}/roomrun_pch.cpp)
  target_include_directories(roomrun_test_pch PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(roomrun_test_pch PRIVATE fmt::fmt glm::glm GTest::gtest)
  target_precompile_headers(roomrun_test_pch PRIVATE ${ROOMRUN_TEST_PCH_HEADERS})
  roomrun_warnings(roomrun_test_pch)
endfunction()

# roomrun_target(<target>): a library or program of the game, with warnings as errors and the shared
# precompiled header.
function(roomrun_target target)
  roomrun_warnings(${target})
  target_precompile_headers(${target} REUSE_FROM roomrun_pch)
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
  roomrun_target(${M_NAME})
endfunction()

# roomrun_test_labels(<folder under tests/> <labels...>)
# The ctest labels of the tests in a folder and below it (a deeper folder's own entry wins), besides
# the label of their layer.
function(roomrun_test_labels folder)
  set_property(GLOBAL PROPERTY ROOMRUN_TEST_LABELS_${folder} ${ARGN})
endfunction()

# The labels of the tests in `folder` (relative to tests/): those of the nearest folder at or above it
# that has an entry, plus the layer's.
function(roomrun_folder_labels folder layer_label out)
  set(labels)
  set(dir ${folder})
  while(dir)
    get_property(listed GLOBAL PROPERTY ROOMRUN_TEST_LABELS_${dir} SET)
    if(listed)
      get_property(labels GLOBAL PROPERTY ROOMRUN_TEST_LABELS_${dir})
      break()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  list(APPEND labels ${layer_label})
  list(REMOVE_DUPLICATES labels)
  list(SORT labels)
  set(${out} ${labels} PARENT_SCOPE)
endfunction()

# Test sources compiled together into one unity source: at most this many of one folder.
set(ROOMRUN_TEST_UNITY_BATCH 8)

# roomrun_test_program(NAME <exe> FOLDER <folder under tests/> LABEL <layer label> DEPS <libs...>)
# One GoogleTest program built from every .cpp under tests/<folder>. Each test gets the labels of the
# folder its suite is written in (see roomrun_test_labels): the suites (the first argument of TEST,
# TEST_F, TEST_P, TYPED_TEST) of every source are read at configure time, and a script that ctest runs
# after discovery labels each discovered test by its suite. A suite written in two folders whose labels
# differ cannot be labelled and stops the configure.
function(roomrun_test_program)
  cmake_parse_arguments(T "" "NAME;FOLDER;LABEL" "DEPS" ${ARGN})
  set(root ${CMAKE_SOURCE_DIR}/tests)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${T_FOLDER}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${root}/${T_FOLDER}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE ROOMRUN_CONTENT_DIR="${ROOMRUN_CONTENT_DIR}"
                                               ROOMRUN_TEST_DATA_DIR="${root}/data")
  roomrun_warnings(${T_NAME})
  target_precompile_headers(${T_NAME} REUSE_FROM roomrun_test_pch)

  # The sources of one folder are compiled together, which parses and instantiates what they share once.
  # Names in their anonymous namespaces must therefore differ between the files of a folder. A source
  # built without the precompiled header is built on its own. GCC's
  # subobject-linkage warning is about headers and takes the included sources for ones, so it is off.
  set_target_properties(${T_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  target_compile_options(${T_NAME} PRIVATE -Wno-subobject-linkage)

  set(script "# The labels of ${T_NAME}'s tests by suite, written by roomrun_test_program.\n")
  set(suites)
  foreach(file IN LISTS sources headers)
    file(RELATIVE_PATH relative ${root} ${file})
    get_filename_component(folder ${relative} DIRECTORY)
    roomrun_folder_labels(${folder} ${T_LABEL} labels)

    get_source_file_property(own_headers ${file} SKIP_PRECOMPILE_HEADERS)
    if(file IN_LIST sources AND NOT own_headers)
      string(MAKE_C_IDENTIFIER ${folder} group)
      if(NOT DEFINED count_${group})
        set(count_${group} 0)
      endif()
      math(EXPR batch "${count_${group}} / ${ROOMRUN_TEST_UNITY_BATCH}")
      math(EXPR count_${group} "${count_${group}} + 1")
      set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group}_${batch})
    endif()

    file(READ ${file} text)
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t\r\n]*\\([ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*"
           found "${text}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE ".*\\([ \t\r\n]*(DISABLED_)?" "" suite "${match}")
      if(DEFINED suite_labels_${suite})
        if(NOT "${suite_labels_${suite}}" STREQUAL "${labels}")
          message(FATAL_ERROR "Test suite ${suite} is written in tests/${suite_folder_${suite}} (labels "
                              "${suite_labels_${suite}}) and in tests/${folder} (labels ${labels}) of ${T_NAME}: "
                              "its tests cannot be labelled by folder. Rename the suite in one of them.")
        endif()
      else()
        set(suite_labels_${suite} "${labels}")
        set(suite_folder_${suite} ${folder})
        list(APPEND suites ${suite})
        string(APPEND script "set(suite_labels_${suite} \"${labels}\")\n")
      endif()
    endforeach()
  endforeach()
  # Suites are read again when a test source changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources} ${headers})

  gtest_discover_tests(${T_NAME} TEST_LIST ${T_NAME}_TESTS DISCOVERY_TIMEOUT 60)
  # Labels are set from a script that runs after discovery: passing a list through
  # gtest_discover_tests(PROPERTIES ...) would flatten "flow;scenario" into one label. A test name is
  # [Prefix/]Suite[/TypeIndex].Name[/Param]; the suite is whichever part before the first dot is one.
  string(APPEND script "
foreach(test IN LISTS ${T_NAME}_TESTS)
  string(REGEX REPLACE \"\\\\..*\" \"\" head \"\${test}\")
  string(REPLACE \"/\" \";\" parts \"\${head}\")
  set(suite)
  foreach(part IN LISTS parts)
    if(DEFINED suite_labels_\${part})
      set(suite \${part})
    endif()
  endforeach()
  if(NOT suite)
    message(FATAL_ERROR \"${T_NAME}: no source of test \${test} names its suite; configure again.\")
  endif()
  list(APPEND suite_tests_\${suite} \"\${test}\")
endforeach()
foreach(suite ${suites})
  if(suite_tests_\${suite})
    set_tests_properties(\${suite_tests_\${suite}} PROPERTIES LABELS \"\${suite_labels_\${suite}}\")
  endif()
endforeach()
")
  set(labels_script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_labels.cmake)
  file(WRITE ${labels_script} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_script})
endfunction()
