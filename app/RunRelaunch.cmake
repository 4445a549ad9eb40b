# Plays an input script headless from a fresh data folder up to frame CUT, as if the app were closed there, then
# launches again on the same folder with no script, and checks what the player keeps: the state file's fields
# EXPECT_FIELDS (the room it resumes in), the same view and no fewer coins than at the cut, and the same saved
# progress, skins and settings in the preferences store, read with the sqlite3 shell. Coins may grow: a coin lies on
# some rooms' start points (world 1's and world 2's first) and is picked up again as the relaunched player lands. Called by ctest as
#   cmake -DROOMRUN=<exe> -DSQLITE3=<sqlite3> -DSCRIPT=<jsonl> -DCUT=<frame> -DWORK=<folder>
#         -DEXPECT_FIELDS=<path=value|...> -P RunRelaunch.cmake
# The script may name @WORK@; its screenshot lines only warn in these headless runs.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/StateFields.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} text)
string(REPLACE "@WORK@" "${WORK}" text "${text}")
file(WRITE ${WORK}/script.jsonl "${text}")

# What a relaunch must keep as it was: unlocked rooms and skins, owned things, skin progress, what is in use, the
# checkpoint count and the player's settings.
set(kept "SELECT key, value FROM prefs WHERE key LIKE 'FEATURE_%' OR key LIKE 'get_skin_progress_%'
  OR key LIKE 'using_item_%' OR key LIKE 'audio_volumn_%' OR key LIKE 'is_audio_on_%' OR key IN (
  'check_point_count', 'is_tps', 'is_selected_view', 'fov_seting', 'sensitive_seting', 'can_vibrate') ORDER BY key;")
function(read_kept out)
  execute_process(COMMAND ${SQLITE3} -readonly ${WORK}/data/prefs.db "${kept}" RESULT_VARIABLE code
                  OUTPUT_VARIABLE rows ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "sqlite3 could not read ${WORK}/data/prefs.db: ${err}")
  endif()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${ROOMRUN} --headless --frames ${CUT} --input-script ${WORK}/script.jsonl
                        --data-dir ${WORK}/data --state-out ${WORK}/cut.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run up to frame ${CUT} exited with ${code}\n${out}\n${err}")
endif()
read_kept(before)
execute_process(COMMAND ${ROOMRUN} --headless --seconds 10 --data-dir ${WORK}/data --state-out ${WORK}/relaunch.json
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the relaunch exited with ${code}\n${out}\n${err}")
endif()
read_kept(after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the relaunch changed what was saved at frame ${CUT}:\nbefore\n${before}\nafter\n${after}")
endif()
file(READ ${WORK}/cut.json cut)
file(READ ${WORK}/relaunch.json state)
string(JSON then GET "${cut}" player view)
string(JSON now GET "${state}" player view)
if(NOT then STREQUAL now)
  message(FATAL_ERROR "the view was '${then}' at frame ${CUT} and is '${now}' after the relaunch\n${state}")
endif()
string(JSON then GET "${cut}" coins)
string(JSON now GET "${state}" coins)
if(now LESS then)
  message(FATAL_ERROR "${then} coins at frame ${CUT}, ${now} after the relaunch\n${state}")
endif()
check_state_fields("${state}" "${EXPECT_FIELDS}")
file(REMOVE_RECURSE ${WORK})
