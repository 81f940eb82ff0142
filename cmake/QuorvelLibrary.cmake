# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvel_library(NAME FOLDER SOURCE...)
# A static library of ours whose headers are included as "FOLDER/Header.h". Its include
# root holds nothing but a link to its own folder, so a target sees a layer's headers only
# when it links that layer: an include of a layer that this one does not link (the rules
# reaching for the window, say) stops the build.
function(quorvel_library name folder)
  add_library(${name} STATIC ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${root}>)
  target_link_libraries(${name} PRIVATE quorvel_warnings)
endfunction()
