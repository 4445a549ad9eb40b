# Fails when clang-format, with the repository's .clang-format, would change any C++ source or header of
# the repository, and names each such file. ctest runs it as the `format` test:
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P CheckFormat.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format was not found when the build was configured; scripts/setup installs it.")
endif()

# The files git knows of and new ones it does not ignore; without git, every source folder's.
find_program(GIT git)
set(files)
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} ls-files --cached --others --exclude-standard -- *.cpp *.h
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}.")
  endif()
  string(REPLACE "\n" ";" listed "${listed}")
  foreach(file IN LISTS listed)
    # A file deleted but not yet committed is still listed.
    if(file AND EXISTS ${SOURCE_DIR}/${file})
      list(APPEND files ${file})
    endif()
  endforeach()
else()
  foreach(folder app api bench engine extension fuzz game sdk tests tools)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
endif()
if(NOT files)
  message(FATAL_ERROR "No C++ files found under ${SOURCE_DIR}.")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run ${files} WORKING_DIRECTORY ${SOURCE_DIR}
                ERROR_VARIABLE report RESULT_VARIABLE failed)
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: (warning|error): code should be clang-formatted" violations "${report}")
set(misformatted)
foreach(violation IN LISTS violations)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: (warning|error): .*" "" file "${violation}")
  list(APPEND misformatted ${file})
endforeach()
list(REMOVE_DUPLICATES misformatted)

list(LENGTH files checked)
if(misformatted)
  list(LENGTH misformatted count)
  list(JOIN misformatted "\n  " names)
  message(NOTICE "Not laid out as .clang-format says (clang-format -i <file> lays a file out):\n  ${names}\n")
  message(FATAL_ERROR "${count} of ${checked} C++ files are not laid out as .clang-format says.")
endif()
if(failed)
  message(FATAL_ERROR "clang-format could not check the files:\n${report}")
endif()
message(STATUS "All ${checked} C++ files are laid out as .clang-format says.")
