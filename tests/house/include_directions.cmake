# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# The house's directions: which folder of src/ may include which (downwards only), and no Qt header in
# a folder of logic. Run as: cmake -DSOURCE_DIR=<src> -P include_directions.cmake
cmake_minimum_required(VERSION 3.25)

# Each folder, and the folders it may include besides itself. The floors: base/ (plain helpers)
# under everything, files/ (the file layer) over it, ui/ (the Qt support) under the windows. The
# rooms, one per thing the player meets, may use the floors and the logic of the rooms before them
# in this table; each room's windows (its qt/) may use what the room uses, the room and ui/, and never
# another room's windows. app/ builds and wires them all.
set(may_include_base "")
set(may_include_ui base)
set(may_include_files base)
set(may_include_game base files)
set(may_include_ranking base files game)
set(may_include_admin base files game)
set(may_include_boards base files game)
set(may_include_options base files)
set(may_include_about base)
set(rooms game ranking admin boards options about)
foreach(room IN LISTS rooms)
  set(may_include_${room}/qt ${may_include_${room}} ${room} ui)
endforeach()
set(may_include_app base files ${rooms})
set(may_include_app/qt base files ui app ${rooms})
foreach(room IN LISTS rooms)
  list(APPEND may_include_app/qt ${room}/qt)
endforeach()
# The folders of logic: plain C++, built without Qt.
set(logic_folders base files ${rooms} app)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  if(NOT DEFINED may_include_${folder})
    list(APPEND faults "${source}: the folder ${folder} is not in the table")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)/[^/\"]+\"")
      set(included "${CMAKE_MATCH_1}")
      if(NOT included STREQUAL folder AND NOT included IN_LIST may_include_${folder})
        list(APPEND faults "${source}: ${folder} may not include ${included} (${line})")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[A-Za-z]*)[>/]" AND folder IN_LIST logic_folders)
      list(APPEND faults "${source}: a Qt header in the logic (${line})")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Against the house's directions:\n  ${text}")
endif()
message(STATUS "${checked} files of src/ keep the house's directions")
