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

# The program's own libraries also compile as unity builds, a few sources to a
# translation unit, as the tests already do: another third off a first build.
# A name two sources of one library define alike in their anonymous
# namespaces then fails the build, as a duplicate should.
foreach(target tunebook_core tunebook_commands tunebook_network tunebook_widgets tunebook_app)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endforeach()
