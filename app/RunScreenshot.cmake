# Runs roomrun in a window on a virtual display, takes a screenshot and checks the colour of one pixel.
# Called by ctest as
#   cmake -DXVFB_RUN=<xvfb-run> -DROOMRUN=<exe> -DPROBE=<png_probe> -DWORK=<folder> -DFRAMES=<n> -DAT=<frame>
#         -DX=<x> -DY=<y>
#         -DEXPECT_RGB="<r>;<g>;<b>" -DTOLERANCE=<n> [-DSCRIPT=<jsonl>] [-DARGS=<arg>|<arg>...]
#         [-DSCREEN=<w>x<h>x<depth>] -P RunScreenshot.cmake
cmake_minimum_required(VERSION 3.25)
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
execute_process(COMMAND ${PROBE} ${WORK}/shot.png ${X} ${Y} RESULT_VARIABLE code OUTPUT_VARIABLE rgb
                ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "png_probe failed: ${err}")
endif()
string(REPLACE " " ";" rgb "${rgb}")
foreach(i RANGE 2)
  list(GET rgb ${i} actual)
  list(GET EXPECT_RGB ${i} expected)
  math(EXPR difference "${actual} - ${expected}")
  if(difference LESS -${TOLERANCE} OR difference GREATER ${TOLERANCE})
    message(FATAL_ERROR "pixel (${X}, ${Y}) is ${rgb}, expected ${EXPECT_RGB} within ${TOLERANCE}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
