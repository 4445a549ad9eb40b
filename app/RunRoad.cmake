# Plays one input script in a window on a virtual display from a fresh data folder, taking the pictures its
# `screenshot` lines ask for, and checks the key element of each and the state file at the end. Called by ctest as
#   cmake -DXVFB_RUN=<xvfb-run> -DROOMRUN=<exe> -DPROBE=<png_probe> -DSCRIPT=<jsonl> -DFRAMES=<n> -DWORK=<folder>
#         -DSHOTS=<name:x:y:r,g,b|...> -DEXPECT_FIELDS=<path=value|...> -P RunRoad.cmake
# The script names its pictures @WORK@/shots/<name>.png; each is checked at (x, y) from the top left. The pictures
# stay in WORK/shots to be looked at.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PixelCheck.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/StateFields.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/shots)
set(ENV{SDL_AUDIODRIVER} dummy)
file(READ ${SCRIPT} text)
string(REPLACE "@WORK@" "${WORK}" text "${text}")
file(WRITE ${WORK}/script.jsonl "${text}")
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ROOMRUN} --frames ${FRAMES}
                        --input-script ${WORK}/script.jsonl --data-dir ${WORK}/data --state-out ${WORK}/end.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/end.json)
  message(FATAL_ERROR "the windowed run exited with ${code}\n${out}\n${err}")
endif()
string(REPLACE "|" ";" shots "${SHOTS}")
foreach(shot ${shots})
  string(REPLACE ":" ";" parts "${shot}")
  list(GET parts 0 name)
  list(GET parts 1 x)
  list(GET parts 2 y)
  list(GET parts 3 rgb)
  string(REPLACE "," ";" rgb "${rgb}")
  check_pixel(${PROBE} ${WORK}/shots/${name}.png ${x} ${y} "${rgb}" 24 "${name} (${WORK}/shots/${name}.png)")
endforeach()
file(READ ${WORK}/end.json state)
check_state_fields("${state}" "${EXPECT_FIELDS}")
