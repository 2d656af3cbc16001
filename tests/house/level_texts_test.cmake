# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# level_texts.cmake fails when one text is changed, naming it, and names every document when the
# number of levels alone changes (one more than the code has): each run on a copy of the files it reads, one change at a time.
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

# One text changed at a time: the check fails and names that file. The changes are made from the
# code's own numbers, so that they hold for any number of levels.
file(READ "${SOURCE_DIR}/src/base/levels.h" levels)
string(REGEX MATCH "kLevelCount = ([0-9]+);" _ "${levels}")
set(count ${CMAKE_MATCH_1})
file(READ "${SOURCE_DIR}/src/game/generator.h" generator)
string(REGEX MATCH "return ([0-9]+) \\* level \\+ ([0-9]+);" _ "${generator}")
set(step ${CMAKE_MATCH_1})
set(least ${CMAKE_MATCH_2})
math(EXPR more "${count} + 1")
math(EXPR before "${count} - 1")
math(EXPR most "${step} * ${before} + ${least}")
math(EXPR second "${step} + ${least}")
math(EXPR beyond "${most} + ${step}")
math(EXPR lesser "${least} + 1")
set(words one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen)
list(GET words ${before} word)
list(GET words ${count} next_word)
set(changes
  "data/help/help.html|<tr><td>Level ${count}</td><td>${most}</td></tr>|"
  "data/help/help.html|<td>Level 1</td><td>${least}</td>|<td>Level 1</td><td>${lesser}</td>"
  "data/man/vaxtorin.6|.B Level ${count}|.B Level ${more}"
  "data/man/vaxtorin.6|(${most} presses)|(${beyond} presses)"
  "data/man/ja/vaxtorin.6|.B Level ${count}|.B Level ${more}"
  "data/man/ja/vaxtorin.6|（${least} 回|（${lesser} 回"
  "README.md|\"Level ${count}\" from ${most}|\"Level ${more}\" from ${beyond}"
  "data/local.vaxtorin.Vaxtorin.metainfo.xml.in|at ${word} levels|at ${next_word} levels"
  "data/local.vaxtorin.Vaxtorin.metainfo.xml.in|${count} つの難易度|${more} つの難易度"
  "src/game/generator.h|\"Level ${count}\"): ${least}, ${second}, ... ${most}.|\"Level ${more}\"): ${least}, ${second}, ... ${beyond}.")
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

# One level more in the code alone: every document is named.
check_copy(src/base/levels.h "kLevelCount = ${count};" "kLevelCount = ${more};")
foreach(path data/help/help.html data/man/vaxtorin.6 data/man/ja/vaxtorin.6 README.md
             data/local.vaxtorin.Vaxtorin.metainfo.xml.in src/game/generator.h)
  if(result EQUAL 0 OR NOT output MATCHES "  ${path}: ")
    list(APPEND failures "one level more leaves ${path} unnamed: ${output}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

list(FILTER failures EXCLUDE REGEX "^$")
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "level_texts.cmake:\n  ${text}")
endif()
