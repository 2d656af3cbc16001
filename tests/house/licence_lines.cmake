# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# Every source, script and build file says under which licence it is, in its first lines.
# Run as: cmake -DSOURCE_DIR=<the checkout> -P licence_lines.cmake
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*" "${SOURCE_DIR}/bench/*" "${SOURCE_DIR}/scripts/*"
     "${SOURCE_DIR}/tools/*" "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h" "${SOURCE_DIR}/fuzz/*.dict"
     "${SOURCE_DIR}/data/man/*" "${SOURCE_DIR}/data/help/*" "${SOURCE_DIR}/data/*.in"
     "${SOURCE_DIR}/debian/rules" "${SOURCE_DIR}/debian/tests/*" "${SOURCE_DIR}/.ci/*")
list(APPEND sources CMakeLists.txt)
# Python's compiled files, which a test run may leave, are not sources.
list(FILTER sources EXCLUDE REGEX "(^|/)__pycache__/")
set(missing "")
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" head LIMIT_COUNT 4)
  if(NOT head MATCHES "SPDX-License-Identifier: (GPL-3.0-or-later|CC0-1.0)")
    list(APPEND missing "${source}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "no licence line in:\n  ${shown}")
endif()
