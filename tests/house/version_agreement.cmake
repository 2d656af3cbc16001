# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The version is project(VERSION)'s: the program and the AppStream data take it from the build, and
# what is written by hand must agree with it: the Debian changelog's latest entry (in any of
# Debian's version schemes, debian_version.cmake), every manual
# page's title line, and the package the README names (vaxtorin_<the changelog's version>_..., which
# a target such as vaxtorin_startup_probe is not).
# Run as: cmake -DSOURCE_DIR=<root> -DVERSION=<project version> -P version_agreement.cmake
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/debian_version.cmake")

set(faults "")
string(REPLACE "." "\\." version_pattern "${VERSION}")

file(STRINGS "${SOURCE_DIR}/debian/changelog" first LIMIT_COUNT 1)
debian_version_agrees("${first}" "${VERSION}" agrees)
if(NOT agrees)
  list(APPEND faults "debian/changelog: the latest entry is not ${VERSION}: ${first}")
endif()

file(GLOB_RECURSE pages RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/data/man/*.6")
if(NOT pages)
  list(APPEND faults "no manual pages in data/man")
endif()
foreach(page IN LISTS pages)
  file(STRINGS "${SOURCE_DIR}/${page}" title ENCODING UTF-8 REGEX "^\\.TH ")
  if(NOT title MATCHES "\"Vaxtorin ${version_pattern}\"")
    list(APPEND faults "${page}: the title line names another version: ${title}")
  endif()
endforeach()

# The package's version is the changelog's (the upstream version and Debian's revision).
string(REGEX REPLACE "^vaxtorin \\(([^)]*)\\).*" "\\1" package_version "${first}")

file(STRINGS "${SOURCE_DIR}/README.md" named ENCODING UTF-8 REGEX "vaxtorin_[0-9][^_ ]*_")
if(NOT named)
  list(APPEND faults "README.md names no package")
endif()
foreach(line IN LISTS named)
  string(REGEX MATCHALL "vaxtorin_[0-9][^_ ]*_" packages "${line}")
  foreach(package IN LISTS packages)
    if(NOT package STREQUAL "vaxtorin_${package_version}_")
      list(APPEND faults "README.md: ${package} is not the changelog's version ${package_version}: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Against the version ${VERSION}:\n  ${text}")
endif()
list(LENGTH pages page_count)
message(STATUS "The changelog, ${page_count} manual pages and the README agree on ${VERSION}")
