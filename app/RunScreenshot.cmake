# Runs roomrun in a window on a virtual display, takes a screenshot and checks the colour of one pixel.
# Called by ctest as
#   cmake -DXVFB_RUN=<xvfb-run> -DROOMRUN=<exe> -DPROBE=<png_probe> -DWORK=<folder> -DFRAMES=<n> -DAT=<frame>
#         -DX=<x> -DY=<y>
#         -DEXPECT_RGB="<r>;<g>;<b>" -DTOLERANCE=<n> [-DSCRIPT=<jsonl>] [-DARGS=<arg>|<arg>...]
#         [-DSCREEN=<w>x<h>x<depth>] -P RunScreenshot.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PixelCheck.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
set(script)
if(SCRIPT)
  set(script --input-script ${SCRIPT})
endif()
string(REPLACE "|" ";" extra "${ARGS}")
if(NOT SCREEN)
  set(SCREEN 1280x720x24)
endif()
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 ${SCREEN}" ${ROOMRUN} --frames ${FRAMES} --screenshot ${WORK}/shot.png
                        --at ${AT} --data-dir ${WORK}/data ${script} ${extra}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "roomrun did not take its screenshot (exit ${code})\n${out}\n${err}")
endif()
check_pixel(${PROBE} ${WORK}/shot.png ${X} ${Y} "${EXPECT_RGB}" ${TOLERANCE} "the screenshot")
file(REMOVE_RECURSE ${WORK})
