# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The documents follow the number of levels: kLevelCount (src/base/levels.h) and the presses of each
# level (PressesForLevel, src/game/generator.h) against every text written by hand that names them:
# the help's table, both manual pages, the README, the AppStream text (English and Japanese) and the
# generator's own comment.
# Run as: cmake -DSOURCE_DIR=<root> -P level_texts.cmake
cmake_minimum_required(VERSION 3.25)

set(faults "")
function(read_whole name path)
  file(READ "${SOURCE_DIR}/${path}" text)
  set(${name} "${text}" PARENT_SCOPE)
endfunction()

read_whole(levels src/base/levels.h)
if(NOT levels MATCHES "inline constexpr int kLevelCount = ([0-9]+);")
  message(FATAL_ERROR "src/base/levels.h: no kLevelCount")
endif()
set(count ${CMAKE_MATCH_1})
read_whole(generator src/game/generator.h)
if(NOT generator MATCHES "PressesForLevel\\(int level\\) { return ([0-9]+) \\* level \\+ ([0-9]+); }")
  message(FATAL_ERROR "src/game/generator.h: PressesForLevel is no longer a * level + b: this check reads it so")
endif()
set(step ${CMAKE_MATCH_1})
set(least ${CMAKE_MATCH_2})
math(EXPR most "${step} * (${count} - 1) + ${least}")
math(EXPR second "${step} + ${least}")
set(words one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen)
math(EXPR count_index "${count} - 1")
list(GET words ${count_index} count_word)

# Whether `text` (from `path`) has a match of `pattern` whose groups are the `expected` values.
function(expect path text pattern what)
  if(NOT text MATCHES "${pattern}")
    list(APPEND faults "${path}: no longer says ${what} where this check looks for it")
    set(faults "${faults}" PARENT_SCOPE)
    return()
  endif()
  set(index 1)
  foreach(value IN LISTS ARGN)
    if(NOT CMAKE_MATCH_${index} STREQUAL value)
      list(APPEND faults "${path}: says ${CMAKE_MATCH_${index}} for ${what}, not ${value}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# The help's table: one row per level, in order, with its presses.
read_whole(help data/help/help.html)
string(REGEX MATCHALL "<tr><td>Level [0-9]+</td><td>[0-9]+</td></tr>" rows "${help}")
set(expected_rows "")
foreach(level RANGE 1 ${count})
  math(EXPR presses "${step} * (${level} - 1) + ${least}")
  list(APPEND expected_rows "<tr><td>Level ${level}</td><td>${presses}</td></tr>")
endforeach()
if(NOT rows STREQUAL expected_rows)
  list(JOIN rows " " seen)
  list(APPEND faults "data/help/help.html: the levels' table is not Level 1 to Level ${count} with ${least} to ${most} presses: ${seen}")
endif()

read_whole(man data/man/vaxtorin.6)
expect(data/man/vaxtorin.6 "${man}"
  "\\.B Level 1\n\\(a board made from ([0-9]+) random presses\\) to\n\\.B Level ([0-9]+)\n\\(([0-9]+) presses\\)"
  "the levels" ${least} ${count} ${most})
read_whole(man_ja data/man/ja/vaxtorin.6)
expect(data/man/ja/vaxtorin.6 "${man_ja}"
  "\\.B Level 1\n（([0-9]+) 回のランダムな押下で作る盤面）から\n\\.B Level ([0-9]+)\n（([0-9]+) 回）"
  "the levels" ${least} ${count} ${most})
read_whole(readme README.md)
expect(README.md "${readme}" "\"Level 1\" makes a board from ([0-9]+) random presses, \"Level ([0-9]+)\" from ([0-9]+)\\)"
  "the levels" ${least} ${count} ${most})
read_whole(metainfo data/local.vaxtorin.Vaxtorin.metainfo.xml.in)
string(REGEX REPLACE "[ \n]+" " " metainfo "${metainfo}")
expect(data/local.vaxtorin.Vaxtorin.metainfo.xml.in "${metainfo}" "as you can, at ([a-z]+) levels" "the number of levels"
  ${count_word})
expect(data/local.vaxtorin.Vaxtorin.metainfo.xml.in "${metainfo}" "([0-9]+) つの難易度" "the number of levels (ja)" ${count})
expect(src/game/generator.h "${generator}" "\\(\"Level 1\"..\"Level ([0-9]+)\"\\): ([0-9]+), ([0-9]+), \\.\\.\\. ([0-9]+)\\."
  "the levels in PressesForLevel's comment" ${count} ${least} ${second} ${most})

list(FILTER faults EXCLUDE REGEX "^$")
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Against ${count} levels (kLevelCount) of ${least} to ${most} presses:\n  ${text}")
endif()
message(STATUS "${count} levels of ${least} to ${most} presses: the help, both manual pages, the README, the AppStream text and the generator's comment agree")
