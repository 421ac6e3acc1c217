# The German catalogue is regenerated from the sources and the forms on every
# build (the lookup T() counts as tr for lupdate) and embedded in the program.
# lupdate reads only the project's own files, and the headers through copies
# made for it (see LupdateView.cmake): in the toolkit's headers a template
# parameter named T looks like a call of the lookup.
set(KUVOT_CATALOGUE ${CMAKE_SOURCE_DIR}/translations/kuvot_de.ts)
set(KUVOT_LUPDATE_VIEW ${CMAKE_BINARY_DIR}/lupdate-headers)
set(view_files)
foreach(source ${KUVOT_SOURCES})
  if(NOT source MATCHES "\\.h$")
    continue()
  endif()
  file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR}/src ${source})
  set(lookup OFF)
  if(header STREQUAL "core/text/Translate.h")
    set(lookup ON)
  endif()
  add_custom_command(OUTPUT ${KUVOT_LUPDATE_VIEW}/${header}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${KUVOT_LUPDATE_VIEW}/${header} -DLOOKUP=${lookup}
      -P ${CMAKE_SOURCE_DIR}/cmake/LupdateView.cmake
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/LupdateView.cmake)
  list(APPEND view_files ${KUVOT_LUPDATE_VIEW}/${header})
endforeach()
add_custom_target(kuvot_lupdate_headers DEPENDS ${view_files})
qt_add_lupdate(kuvot
  TS_FILES ${KUVOT_CATALOGUE}
  SOURCES ${KUVOT_SOURCES}
  INCLUDE_DIRECTORIES ${KUVOT_LUPDATE_VIEW}
  OPTIONS -tr-function-alias tr+=T -locations none -no-obsolete -silent)
add_dependencies(kuvot_lupdate kuvot_lupdate_headers)
add_dependencies(kuvot_core kuvot_lupdate)
qt_add_resources(kuvot_core kuvot_catalogues
  PREFIX /i18n
  BASE ${CMAKE_SOURCE_DIR}/translations
  FILES ${KUVOT_CATALOGUE})
