# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# level_texts.cmake fails when one text is changed, naming it, and names every document when the
# number of levels alone changes: each run on a copy of the files it reads, one change at a time.
# Run as: cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch folder> -P level_texts_test.cmake
cmake_minimum_required(VERSION 3.25)

set(files src/base/levels.h src/game/generator.h data/help/help.html data/man/vaxtorin.6 data/man/ja/vaxtorin.6
          README.md data/local.vaxtorin.Vaxtorin.metainfo.xml.in)
set(failures "")

# Runs the check on a copy where `path` has `from` replaced by `to` (nothing when path is empty);
# sets `result` and `output`.
function(check_copy path from to)
  file(REMOVE_RECURSE "${WORK_DIR}")
  foreach(file IN LISTS files)
    configure_file("${SOURCE_DIR}/${file}" "${WORK_DIR}/${file}" COPYONLY)
  endforeach()
  if(path)
    file(READ "${WORK_DIR}/${path}" text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      set(failures "${failures};${path} has no '${from}' to change" PARENT_SCOPE)
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE "${WORK_DIR}/${path}" "${text}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/level_texts.cmake
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${code} PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

check_copy("" "" "")
if(NOT result EQUAL 0)
  list(APPEND failures "the unchanged copy fails: ${output}")
endif()

# One text changed at a time: the check fails and names that file.
set(changes
  "data/help/help.html|<tr><td>Level 7</td><td>15</td></tr>|"
  "data/help/help.html|<td>Level 4</td><td>9</td>|<td>Level 4</td><td>8</td>"
  "data/man/vaxtorin.6|.B Level 7|.B Level 8"
  "data/man/vaxtorin.6|(15 presses)|(17 presses)"
  "data/man/ja/vaxtorin.6|.B Level 7|.B Level 8"
  "data/man/ja/vaxtorin.6|（3 回|（4 回"
  "README.md|\"Level 7\" from 15|\"Level 8\" from 17"
  "data/local.vaxtorin.Vaxtorin.metainfo.xml.in|at seven levels|at eight levels"
  "data/local.vaxtorin.Vaxtorin.metainfo.xml.in|7 つの難易度|8 つの難易度"
  "src/game/generator.h|\"Level 7\"): 3, 5, ... 15.|\"Level 8\"): 3, 5, ... 17.")
foreach(change IN LISTS changes)
  string(REPLACE "|" ";" parts "${change}")
  list(GET parts 0 path)
  list(GET parts 1 from)
  list(LENGTH parts length)
  set(to "")
  if(length GREATER 2)
    list(GET parts 2 to)
  endif()
  check_copy("${path}" "${from}" "${to}")
  if(result EQUAL 0 OR NOT output MATCHES "  ${path}: ")
    list(APPEND failures "changing '${from}' in ${path} is not caught: ${output}")
  endif()
endforeach()

# An eighth level in the code alone: every document is named.
check_copy(src/base/levels.h "kLevelCount = 7;" "kLevelCount = 8;")
foreach(path data/help/help.html data/man/vaxtorin.6 data/man/ja/vaxtorin.6 README.md
             data/local.vaxtorin.Vaxtorin.metainfo.xml.in src/game/generator.h)
  if(result EQUAL 0 OR NOT output MATCHES "  ${path}: ")
    list(APPEND failures "an eighth level leaves ${path} unnamed: ${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

list(FILTER failures EXCLUDE REGEX "^$")
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "level_texts.cmake:\n  ${text}")
endif()
