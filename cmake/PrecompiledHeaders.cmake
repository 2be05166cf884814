# Qt's headers are most of each source file's compile time: parsed once per
# library instead, a first build of the program takes about half as long.
set(tunebook_core_headers
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QObject> <QString> <QStringList> <QVector> <QAbstractTableModel>
  <algorithm> <functional> <memory> <optional> <vector>)
set(tunebook_widget_headers
  <QAction> <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QHeaderView> <QLabel>
  <QLineEdit> <QMainWindow> <QMenu> <QPushButton> <QTableView> <QWidget>)
target_precompile_headers(tunebook_core PRIVATE ${tunebook_core_headers})
# The commands and the HTTP transfer add Qt modules, not flags: the core's serves them.
foreach(target tunebook_commands tunebook_network)
  target_precompile_headers(${target} REUSE_FROM tunebook_core)
endforeach()
target_precompile_headers(tunebook_widgets PRIVATE ${tunebook_core_headers} ${tunebook_widget_headers})
# Same flags and Qt modules as the widgets: one header build serves them all.
foreach(target tunebook_app tunebook)
  target_precompile_headers(${target} REUSE_FROM tunebook_widgets)
endforeach()
