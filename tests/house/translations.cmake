# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# Every translation file holds every text that the sources mark for a screen reader, each translated,
# and no text the sources no longer have: lupdate, run over the sources into a copy of each file, must
# leave the copy as it is. The same check runs once on a copy without one of its texts, which it
# must catch. Run as:
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<the checkout> -DWORK_DIR=<scratch> -DTS_FILES=<a;b> -P translations.cmake
cmake_minimum_required(VERSION 3.25)

# Sets `fault` to what is wrong with `ts` (empty when nothing is).
function(check_translation ts name fault)
  set(copy "${WORK_DIR}/${name}")
  configure_file("${ts}" "${copy}" COPYONLY)
  execute_process(COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -source-language ja -extensions h,cpp
                          "${SOURCE_DIR}/src" -ts "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    set(${fault} "lupdate failed (${status}): ${out}${err}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${copy}" updated)
  file(READ "${ts}" kept)
  string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>\n *<translation type=\"unfinished\"" missing "${updated}")
  if(missing)
    list(LENGTH missing count)
    string(REGEX REPLACE "\n *<translation type=\"unfinished\"" "" missing "${missing}")
    list(JOIN missing "\n    " shown)
    set(${fault} "${count} text(s) without a translation:\n    ${shown}" PARENT_SCOPE)
  elseif(NOT updated STREQUAL kept)
    set(${fault} "lupdate changes it (a text the sources no longer have, or one moved)" PARENT_SCOPE)
  else()
    set(${fault} "" PARENT_SCOPE)
  endif()
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  check_translation("${ts}" "${name}" fault)
  if(fault)
    list(APPEND faults "${name}: ${fault}")
  else()
    message(STATUS "${name}: every text translated, none left over")
  endif()
endforeach()

# The check itself: a file that misses a text the sources mark is caught.
list(GET TS_FILES 0 first)
file(READ "${first}" text)
string(REGEX REPLACE "<message>\n *<source>閉じる</source>\n *<translation>[^<]*</translation>\n *</message>\n *" "" broken "${text}")
if(broken STREQUAL text)
  list(APPEND faults "the check's own case: ${first} has no translation of 閉じる to leave out")
else()
  file(WRITE "${WORK_DIR}/missing_one_text.ts" "${broken}")
  check_translation("${WORK_DIR}/missing_one_text.ts" "missing_one_text.updated.ts" fault)
  if(NOT fault MATCHES "1 text\\(s\\) without a translation:.*閉じる")
    list(APPEND faults "a file without the text 閉じる passed the check (${fault})")
  else()
    message(STATUS "a file without the text 閉じる is caught: ${fault}")
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "Translations out of step with the sources (cmake --build <tree> --target update_translations, then translate):\n  ${shown}")
endif()
