# German is the language of the sources: T("…") and the forms hold the German
# texts, so German needs no catalogue. Every other language has one catalogue
# in translations/, kept in step with the sources and the forms by lupdate on
# every build (the lookup T() counts as tr for lupdate), compiled by lrelease
# and embedded in the core library under :/i18n. A new language is one more
# file in this list.
set(KUVOT_CATALOGUES ${CMAKE_SOURCE_DIR}/translations/kuvot_en.ts)

# lupdate reads only the project's own files, and the headers through copies
# made for it (see LupdateView.cmake): in the toolkit's headers a template
# parameter named T looks like a call of the lookup.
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

# lupdate rewrites a catalogue even when nothing in it changed. It works on a
# copy in the build folder, and only a changed copy goes back into the
# sources: an unchanged catalogue keeps its time stamp, so lrelease, the
# resource and every program that links it are not built again for nothing.
set(KUVOT_LUPDATE_COPIES)
foreach(catalogue ${KUVOT_CATALOGUES})
  get_filename_component(name ${catalogue} NAME)
  list(APPEND KUVOT_LUPDATE_COPIES ${CMAKE_BINARY_DIR}/lupdate-catalogues/${name})
endforeach()
add_custom_target(kuvot_catalogues_in
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lupdate-catalogues
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KUVOT_CATALOGUES} ${CMAKE_BINARY_DIR}/lupdate-catalogues
  VERBATIM)
qt_add_lupdate(kuvot_core
  TS_FILES ${KUVOT_LUPDATE_COPIES}
  SOURCES ${KUVOT_SOURCES}
  INCLUDE_DIRECTORIES ${KUVOT_LUPDATE_VIEW}
  OPTIONS -tr-function-alias tr+=T -locations none -no-obsolete -silent)
add_dependencies(kuvot_core_lupdate kuvot_lupdate_headers kuvot_catalogues_in)
add_custom_target(kuvot_catalogues_out
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KUVOT_LUPDATE_COPIES} ${CMAKE_SOURCE_DIR}/translations
  VERBATIM)
add_dependencies(kuvot_catalogues_out kuvot_core_lupdate)

set_source_files_properties(${KUVOT_CATALOGUES} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/i18n)
qt_add_lrelease(kuvot_core
  TS_FILES ${KUVOT_CATALOGUES}
  OPTIONS -nounfinished -silent
  QM_FILES_OUTPUT_VARIABLE kuvot_qm_files)
add_dependencies(kuvot_core_lrelease kuvot_catalogues_out)
qt_add_resources(kuvot_core kuvot_catalogues
  PREFIX /i18n
  BASE ${CMAKE_BINARY_DIR}/i18n
  FILES ${kuvot_qm_files})
