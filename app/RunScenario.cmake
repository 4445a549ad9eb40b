# Runs roomrun once and checks how it ended. Called by ctest as
#   cmake -DROOMRUN=<exe> -DWORK=<folder> -DARGS=<arguments joined by |> [-DSCRIPT=<jsonl>] -DEXPECT_CODE=<n>
#         [-DEXPECT_OUTPUT=<regex>] [-DSTATE=<file in WORK>] [-DEXPECT_FRAME=<n>]
#         [-DEXPECT_FIELDS=<path=value|...>] [-DKEEP=ON] [-DREUSE=ON] -P RunScenario.cmake
# EXPECT_FIELDS checks state-file fields by dotted path ("player.activated=ON", "room=w1_room_2"), a number
# above a bound ("coins>0"), a list that holds a value or does not ("screens~RipGUI", "screens!~ReviveGUI"), or
# the length of a list ("screens#2"). KEEP leaves WORK in place after the run and REUSE starts from what is there, so
# a second launch sees the first one's data.
# An input script is copied into WORK with @STATE@ replaced by the state file's path, and passed with
# --input-script. ARGS may name @WORK@ for the scenario's own folder.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/StateFields.cmake)
if(NOT REUSE)
  file(REMOVE_RECURSE ${WORK})
endif()
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "@WORK@" "${WORK}" ARGS "${ARGS}")
if(SCRIPT)
  file(READ ${SCRIPT} text)
  string(REPLACE "@STATE@" "${WORK}/${STATE}" text "${text}")
  file(WRITE ${WORK}/script.jsonl "${text}")
  list(APPEND ARGS --input-script ${WORK}/script.jsonl)
endif()
execute_process(COMMAND ${ROOMRUN} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL EXPECT_CODE)
  message(FATAL_ERROR "roomrun ${ARGS} exited with ${code}, expected ${EXPECT_CODE}\n${out}\n${err}")
endif()
if(EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "roomrun ${ARGS} did not print '${EXPECT_OUTPUT}':\n${out}\n${err}")
endif()
if(DEFINED EXPECT_FRAME)
  if(NOT EXISTS ${WORK}/${STATE})
    message(FATAL_ERROR "roomrun ${ARGS} wrote no state file ${WORK}/${STATE}")
  endif()
  file(READ ${WORK}/${STATE} state)
  string(JSON frame GET "${state}" frame)
  if(NOT frame EQUAL EXPECT_FRAME)
    message(FATAL_ERROR "state file ${WORK}/${STATE} has frame ${frame}, expected ${EXPECT_FRAME}")
  endif()
endif()
if(EXPECT_FIELDS)
  file(READ ${WORK}/${STATE} state)
  check_state_fields("${state}" "${EXPECT_FIELDS}")
endif()
if(NOT KEEP)
  file(REMOVE_RECURSE ${WORK})
endif()
