# The toolkit's and the standard library's headers are most of each file's
# compile time; compiling them once per library makes CI fit its time. Only
# headers from outside the project go in here, so that a change to one of ours
# rebuilds no more than before.
set(KUVOT_CORE_PRECOMPILED_HEADERS
  <QtCore/QByteArray> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QString> <QtCore/QStringList>
  <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>)
set(KUVOT_PRECOMPILED_HEADERS ${KUVOT_CORE_PRECOMPILED_HEADERS}
  <QtCharts/QChartView> <QtWidgets/QApplication> <QtWidgets/QComboBox>
  <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit>
  <QtWidgets/QPushButton> <QtWidgets/QWidget> <QtCore/QSettings> <QtCore/QTimer>)

target_precompile_headers(kuvot_core PRIVATE ${KUVOT_CORE_PRECOMPILED_HEADERS})
# The command-line tool is built on the core alone, with the same flags.
target_precompile_headers(kuvot_cli REUSE_FROM kuvot_core)
target_precompile_headers(kuvot PRIVATE ${KUVOT_PRECOMPILED_HEADERS})
