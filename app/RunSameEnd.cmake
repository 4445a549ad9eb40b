# Plays one input script headless and in a window on a virtual display, and checks both runs end with the
# player at the same place. Called by ctest as
#   cmake -DXVFB_RUN=<xvfb-run> -DROOMRUN=<exe> -DSCRIPT=<jsonl> -DFRAMES=<n> -DWORK=<folder> -P RunSameEnd.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
set(common --frames ${FRAMES} --input-script ${SCRIPT})
execute_process(COMMAND ${ROOMRUN} --headless ${common} --data-dir ${WORK}/headless --state-out ${WORK}/headless.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the headless run exited with ${code}\n${out}\n${err}")
endif()
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ROOMRUN} ${common} --data-dir ${WORK}/window
                        --state-out ${WORK}/window.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the windowed run exited with ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/headless.json headless)
file(READ ${WORK}/window.json window)
string(JSON z GET "${headless}" player position 2)
foreach(axis RANGE 2)
  string(JSON a GET "${headless}" player position ${axis})
  string(JSON b GET "${window}" player position ${axis})
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the runs end apart: headless ${headless}\nwindow ${window}")
  endif()
endforeach()
# The walk must have carried the player on from room 1's start point (z 5.3).
if(z LESS 8)
  message(FATAL_ERROR "the player did not walk on: z ${z}")
endif()
file(REMOVE_RECURSE ${WORK})
