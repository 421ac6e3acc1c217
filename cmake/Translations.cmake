# The German catalogue is regenerated from the sources and the forms on every
# build (the lookup T() counts as tr for lupdate) and embedded in the program.
set(KUVOT_CATALOGUE ${CMAKE_SOURCE_DIR}/translations/kuvot_de.ts)
qt_add_lupdate(kuvot
  TS_FILES ${KUVOT_CATALOGUE}
  SOURCES ${KUVOT_SOURCES}
  OPTIONS -tr-function-alias tr+=T -locations none -no-obsolete -silent)
add_dependencies(kuvot_core kuvot_lupdate)
qt_add_resources(kuvot_core kuvot_catalogues
  PREFIX /i18n
  BASE ${CMAKE_SOURCE_DIR}/translations
  FILES ${KUVOT_CATALOGUE})
