# The German catalogue is regenerated from the sources and the forms on every
# build (the lookup T() counts as tr for lupdate) and embedded in the program.
# lupdate reads only the project's own files: in the toolkit's headers a
# template parameter named T looks like a call of the lookup.
set(KUVOT_CATALOGUE ${CMAKE_SOURCE_DIR}/translations/kuvot_de.ts)
qt_add_lupdate(kuvot
  TS_FILES ${KUVOT_CATALOGUE}
  SOURCES ${KUVOT_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src
  OPTIONS -tr-function-alias tr+=T -locations none -no-obsolete -silent)
add_dependencies(kuvot kuvot_lupdate)
qt_add_resources(kuvot kuvot_catalogues
  PREFIX /i18n
  BASE ${CMAKE_SOURCE_DIR}/translations
  FILES ${KUVOT_CATALOGUE})
