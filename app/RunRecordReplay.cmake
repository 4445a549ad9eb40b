# Records a scripted session in a window on a virtual display with --record, plays the recording back
# headless from a fresh data folder, and checks both runs end in the same state file. Called by ctest as
#   cmake -DXVFB_RUN=<xvfb-run> -DROOMRUN=<exe> -DSCRIPT=<jsonl> -DFRAMES=<n> -DWORK=<folder> -P RunRecordReplay.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ROOMRUN} --frames ${FRAMES} --input-script ${SCRIPT}
                        --record ${WORK}/recorded.jsonl --data-dir ${WORK}/window --state-out ${WORK}/window.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the recorded windowed run exited with ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/recorded.jsonl recorded)
# The recording is the input as the game took it: the finger on the Jump button, the look drags, the stick,
# the keys, and where the session ended.
foreach(expected "\"hold\": \"Jump\"" "\"look\": " "\"move\": " "\"key_down\": \"W\"" "\"tap\": \"SelectViewGUI/Panel/tpsButton\""
                 "{\"frame\": ${FRAMES}, \"quit\": true}")
  string(FIND "${recorded}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the recording lacks ${expected}:\n${recorded}")
  endif()
endforeach()
# No --frames: the recording's quit ends the replay.
execute_process(COMMAND ${ROOMRUN} --headless --input-script ${WORK}/recorded.jsonl --data-dir ${WORK}/headless
                        --state-out ${WORK}/headless.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the headless replay exited with ${code}\n${out}\n${err}")
endif()
file(READ ${WORK}/window.json window)
file(READ ${WORK}/headless.json headless)
if(NOT window STREQUAL headless)
  message(FATAL_ERROR "the replay ends elsewhere:\nwindow ${window}\nheadless replay ${headless}\nrecording:\n${recorded}")
endif()
string(JSON z GET "${headless}" player position 2)
if(z LESS 8)
  message(FATAL_ERROR "the session did not carry the player on from room 1's start (z 5.3): z ${z}")
endif()
file(REMOVE_RECURSE ${WORK})
