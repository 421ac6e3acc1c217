# The core library holds everything that talks to the sensor or reads its
# files without a window: the link and the simulated sensor, the decoders, the
# exchanges and the file formats. It links QtCore only, so that the
# command-line tool starts without the widget, chart and GUI modules; the
# window library builds on it.
file(GLOB KUVOT_CORE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/link/*.cpp ${CMAKE_SOURCE_DIR}/src/link/*.h
  ${CMAKE_SOURCE_DIR}/src/sim/*.cpp ${CMAKE_SOURCE_DIR}/src/sim/*.h)
foreach(name
    calibration/CounterRead calibration/DelayChoice calibration/DelayTrial calibration/EditorTexts calibration/GainCommand
    calibration/ReferenceExchange
    device/ConnectExchange device/DeviceImage device/IdentityTexts device/InfoPanel device/MeasurementBlock device/ReadAllExchange
    device/SendAllExchange
    firmware/BootloaderProgram firmware/FirmwareFileName firmware/FirmwareImage firmware/HexRegion firmware/UpdateMode
    identity/CellExchange identity/IdFile identity/IdNotFound identity/IdTransferExchange
    logger/LoggerRecords
    shell/Catalogue shell/FileBytes shell/Fill shell/ProfileFormat shell/SettingsFile shell/Translate
    shell/Windows1252)
  list(APPEND KUVOT_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/${name}.cpp ${CMAKE_SOURCE_DIR}/src/${name}.h)
endforeach()
list(APPEND KUVOT_CORE_SOURCES ${CMAKE_SOURCE_DIR}/src/calibration/WarningsPause.h
  ${CMAKE_SOURCE_DIR}/src/device/ModeLines.h ${CMAKE_SOURCE_DIR}/src/shell/DashLine.h
  ${CMAKE_SOURCE_DIR}/src/shell/ActionQuestions.h ${CMAKE_SOURCE_DIR}/src/shell/MessageLog.h ${CMAKE_SOURCE_DIR}/src/shell/Prompts.h)

add_library(kuvot_core STATIC ${KUVOT_CORE_SOURCES})
target_include_directories(kuvot_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(kuvot_core PUBLIC Qt6::Core PkgConfig::LIBFTDI1 PkgConfig::CJSON)
