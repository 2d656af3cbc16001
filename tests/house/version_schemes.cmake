# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The changelog check against every version scheme Debian uses, and against other upstream versions.
# Run as: cmake -P version_schemes.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/debian_version.cmake")

# version in the changelog | agrees with 1.09
set(rows
  "1.09|TRUE"
  "1.09-1|TRUE"
  "1.09+b1|TRUE"
  "1.09+nmu1|TRUE"
  "1.09~bpo12+1|TRUE"
  "1.09+deb13u1|TRUE"
  "1.09-1+b2|TRUE"
  "1.09-2~bpo12+1|TRUE"
  "1.09+dfsg-1|TRUE"
  "1.10|FALSE"
  "1.091|FALSE"
  "1.09.1|FALSE"
  "1.0|FALSE"
  "11.09|FALSE"
  "1x09|FALSE"
  "|FALSE")
set(faults "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 written)
  list(GET fields 1 expected)
  debian_version_agrees("vaxtorin (${written}) unstable; urgency=medium" "1.09" agrees)
  if(NOT agrees STREQUAL expected)
    list(APPEND faults "${written}: ${agrees}, expected ${expected}")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The changelog check against Debian's version schemes:\n  ${text}")
endif()
list(LENGTH rows count)
message(STATUS "${count} changelog versions checked")
