# The toolkit's headers are most of each file's compile time; compiling them
# once per program makes CI fit its time. Only headers from outside the
# project go in here, so that a change to one of ours rebuilds no more than
# before.
set(KUVOT_PRECOMPILED_HEADERS
  <QtCharts/QChartView> <QtWidgets/QApplication> <QtWidgets/QComboBox>
  <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit>
  <QtWidgets/QPushButton> <QtWidgets/QWidget> <QtCore/QSettings> <QtCore/QTimer>
  <QtCore/QString> <QtCore/QStringList>
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <vector>)
target_precompile_headers(kuvot PRIVATE ${KUVOT_PRECOMPILED_HEADERS})
