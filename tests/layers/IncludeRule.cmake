# The include rule between the layers, checked on the source tree:
# - SDL, Bullet, Recast/Detour, GL, curl, SQLite and nlohmann-json are seen by engine/ and sdk/ .cpp files
#   and by a module's private headers (engine/<module>/internal/) only: never by a public engine or sdk
#   header, nor by game/, api/, extension/ or app/ (save the JSON codecs listed below);
# - a module's private headers are included by that module's own files only, and never by a public header.
# Prints every file and line that breaks it and fails. Tests (white-box ones may see internals) and
# benchmarks (one measures Bullet itself) are not held to it. Called by ctest as
#   cmake -DROOT=<source tree> -P IncludeRule.cmake
cmake_minimum_required(VERSION 3.25)

# Files of the layers above the engine that read or write JSON themselves, each with why. Anything else
# goes through the engine's types; engine/core/RecordJson.h counts as nlohmann-json here.
set(json_codecs
    api/ads/AdsRemoteSetting.cpp  # the remote ad settings record's codec (ROOMRUN_RECORD)
    api/sheets/SheetData.cpp      # reads the spreadsheet service's values response, cell by cell
    extension/JsonDateTime.cpp    # the stored date-time record's codec (ROOMRUN_RECORD)
    extension/JsonHelper.cpp      # JsonHelper's arrays of records as JSON text
)
# The one public header that includes nlohmann-json: its macros expand to JSON code in the codec .cpp files
# that include it, and no public header includes it.
set(json_record_header engine/core/RecordJson.h)

# The libraries, each with the headers it installs. GL comes before SDL, so SDL_opengl.h counts as GL.
set(libraries)
macro(library name headers)
  list(APPEND libraries "${name}")
  set("headers_of_${name}" "${headers}")
endmacro()
library(GL "^(GL/|GLES[0-9]*/|EGL/|SDL_opengl)")
library(SDL "^(SDL2/|SDL[A-Za-z0-9_]*[.]h$)")
library(Bullet "^(bullet/|Bullet[A-Za-z0-9_]*/|LinearMath/|bt[A-Za-z0-9_]*[.]h$)")
library(Recast/Detour "^(recastnavigation/|Recast[A-Za-z0-9_]*([.]h$|/)|Detour[A-Za-z0-9_]*([.]h$|/))")
library(curl "^curl/")
library(SQLite "^sqlite3[A-Za-z0-9_]*[.]h$")
library(nlohmann-json "^(nlohmann/|engine/core/RecordJson[.]h$)")

set(violations 0)
set(codecs_seen)

# The line number of `text`, a whole line of `path`.
function(line_of path text out)
  file(READ "${path}" content)
  string(FIND "${content}" "${text}" at)
  if(NOT at EQUAL 0)
    string(FIND "${content}" "\n${text}" at)
  endif()
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  if(NOT at EQUAL 0)
    math(EXPR count "${count} + 1")
  endif()
  math(EXPR count "${count} + 1")
  set(${out} ${count} PARENT_SCOPE)
endfunction()

macro(violation file text why)
  line_of("${ROOT}/${file}" "${text}" line)
  message("${file}:${line}: ${why}")
  math(EXPR violations "${violations} + 1")
endmacro()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/engine/*" "${ROOT}/sdk/*" "${ROOT}/game/*" "${ROOT}/api/*"
     "${ROOT}/extension/*" "${ROOT}/app/*")
list(FILTER sources INCLUDE REGEX "[.](h|hpp|inl|cpp|cc)$")
list(SORT sources)
foreach(file IN LISTS sources)
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]" ENCODING UTF-8)
  if(NOT includes)
    continue()
  endif()
  string(REGEX MATCH "^(engine|sdk)/" below_game "${file}")
  set(public_header FALSE)
  if(below_game AND file MATCHES "[.](h|hpp|inl)$" AND NOT file MATCHES "/internal/")
    set(public_header TRUE)
  endif()
  list(FIND json_codecs "${file}" codec)
  foreach(text IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"]([^>\"]*)[>\"]).*" "\\1" spelled "${text}")
    string(REGEX REPLACE "^.(.*).$" "\\1" header "${spelled}")

    if(header MATCHES "^engine/([^/]+)/internal/")
      set(owner "engine/${CMAKE_MATCH_1}")
      if(public_header)
        violation("${file}" "${text}" "a public header includes ${spelled}, private to ${owner}: include it \
from the .cpp, forward-declare what the header needs, or make this header private too")
      elseif(NOT file MATCHES "^${owner}/")
        violation("${file}" "${text}" "includes ${spelled}, private to ${owner}: use ${owner}'s public headers")
      endif()
      continue()
    endif()

    foreach(library IN LISTS libraries)
      if(NOT header MATCHES "${headers_of_${library}}")
        continue()
      endif()
      if(public_header AND NOT file STREQUAL json_record_header)
        violation("${file}" "${text}" "a public header includes ${spelled} (${library}): include it from the \
.cpp, or move this header into its module's internal/")
      elseif(NOT below_game)
        if(library STREQUAL "nlohmann-json" AND codec GREATER -1)
          list(APPEND codecs_seen "${file}")
        elseif(library STREQUAL "nlohmann-json")
          violation("${file}" "${text}" "includes ${spelled} (${library}), which only engine/ and sdk/ .cpp \
files see: pass records as text through engine/core/Record.h; a file that defines a codec goes into \
json_codecs of tests/layers/IncludeRule.cmake, with why")
        else()
          violation("${file}" "${text}" "includes ${spelled} (${library}), which only engine/ and sdk/ .cpp \
files see: go through the engine's types")
        endif()
      endif()
      break()
    endforeach()
  endforeach()
endforeach()

foreach(file IN LISTS json_codecs)
  if(NOT file IN_LIST codecs_seen)
    message("${file}: listed in json_codecs but includes no JSON header: take it off the list")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()

list(LENGTH sources checked)
if(violations GREATER 0)
  message(FATAL_ERROR "include rule: ${violations} violations in the ${checked} files checked")
endif()
message("include rule: ${checked} files, none breaks it")
