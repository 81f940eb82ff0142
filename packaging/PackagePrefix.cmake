# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack: a package of a build for another prefix would hold a game that takes its
# own folder for somebody else's and writes its results file there.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_QUORVEL_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "this build is for ${CPACK_QUORVEL_INSTALL_PREFIX}, and the package installs under /usr: "
                      "configure the build with -DCMAKE_INSTALL_PREFIX=/usr to make the package")
endif()
