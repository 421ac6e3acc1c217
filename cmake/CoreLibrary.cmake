# The core library holds everything that talks to the sensor or reads its
# files without a window: the link and the simulated sensor, the decoders, the
# exchanges and the file formats, all of src/core/. It links QtCore only, so
# that the command-line tool starts without the widget, chart and GUI modules,
# and a window header included from the core does not compile; the window
# library builds on it.
file(GLOB_RECURSE KUVOT_CORE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/core/*.cpp ${CMAKE_SOURCE_DIR}/src/core/*.h)

add_library(kuvot_core STATIC ${KUVOT_CORE_SOURCES})
target_include_directories(kuvot_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(kuvot_core PUBLIC Qt6::Core PkgConfig::LIBFTDI1 PkgConfig::CJSON)
