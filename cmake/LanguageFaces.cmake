# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The faces each language takes first, one table for the desktop and the page
# (src/core/LanguageFaces.json). quorvel_read_language_faces() sets, for the caller:
#   QUORVEL_FACE_LANGUAGES                  the languages with faces of their own
#   QUORVEL_FACES_<language>_FIRST / _FALLBACK   the desktop's families, ;-lists
#   QUORVEL_FACES_<language>_FAMILY, _RANGE, _WHEN_NEEDED, _FILES (file=name=weight, ;-list)
#                                           the page's face ("<every>" for every language's)
#   QUORVEL_FACES_EVERY_DESKTOP             the desktop's face for every language, last
set(QUORVEL_LANGUAGE_FACES_TABLE ${CMAKE_CURRENT_LIST_DIR}/../src/core/LanguageFaces.json)

function(quorvel_json_strings out json)
  set(values)
  string(JSON count LENGTH "${json}" ${ARGN})
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON value GET "${json}" ${ARGN} ${i})
      list(APPEND values "${value}")
    endforeach()
  endif()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()

macro(quorvel_read_page_face prefix json)
  string(JSON ${prefix}_FAMILY GET "${json}" ${ARGN} page family)
  string(JSON ${prefix}_RANGE GET "${json}" ${ARGN} page range)
  string(JSON ${prefix}_WHEN_NEEDED GET "${json}" ${ARGN} page whenNeeded)
  string(JSON faces_count LENGTH "${json}" ${ARGN} page faces)
  math(EXPR faces_last "${faces_count} - 1")
  set(${prefix}_FILES)
  foreach(f RANGE ${faces_last})
    string(JSON file GET "${json}" ${ARGN} page faces ${f} file)
    string(JSON name GET "${json}" ${ARGN} page faces ${f} name)
    string(JSON weight GET "${json}" ${ARGN} page faces ${f} weight)
    list(APPEND ${prefix}_FILES "${file}=${name}=${weight}")
  endforeach()
endmacro()

macro(quorvel_read_language_faces)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVEL_LANGUAGE_FACES_TABLE})
  file(READ ${QUORVEL_LANGUAGE_FACES_TABLE} faces_json)
  string(JSON languages_count LENGTH "${faces_json}" languages)
  math(EXPR languages_last "${languages_count} - 1")
  set(QUORVEL_FACE_LANGUAGES)
  foreach(l RANGE ${languages_last})
    string(JSON language GET "${faces_json}" languages ${l} language)
    list(APPEND QUORVEL_FACE_LANGUAGES ${language})
    quorvel_json_strings(QUORVEL_FACES_${language}_FIRST "${faces_json}" languages ${l} desktopFirst)
    quorvel_json_strings(QUORVEL_FACES_${language}_FALLBACK "${faces_json}" languages ${l} desktopFallback)
    quorvel_read_page_face(QUORVEL_FACES_${language} "${faces_json}" languages ${l})
  endforeach()
  string(JSON QUORVEL_FACES_EVERY_DESKTOP GET "${faces_json}" everyLanguage desktop)
  quorvel_read_page_face(QUORVEL_FACES_EVERY "${faces_json}" everyLanguage)
endmacro()
