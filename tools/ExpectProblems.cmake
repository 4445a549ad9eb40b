# Runs the content validator on a folder and checks that it fails naming each expected problem. Called by
# ctest as
#   cmake -DVALIDATOR=<exe> -DCONTENT=<folder> "-DEXPECT=<text>;<text>..." -P ExpectProblems.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${VALIDATOR} ${CONTENT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "the validator passed ${CONTENT}:\n${all}")
endif()
foreach(expected IN LISTS EXPECT)
  string(FIND "${all}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the validator did not report: ${expected}\n${all}")
  endif()
endforeach()
