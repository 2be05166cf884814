<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddDialog</name>
    <message>
        <source>up to 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most 10 characters; a longer text is cut to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time(UTC):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StopTime(UTC):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddRecordRules</name>
    <message>
        <source>Start Time(UTC): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time(UTC): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file holds %1 bytes instead of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellEditing</name>
    <message>
        <source>Edit row %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Record(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Favourite(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync From Internet(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync the DRM list from the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load From Receiver(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To Receiver(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save to the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All &amp;Lists...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tunebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse Schedule…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the station lists, config.ini and backups/ in DIR instead of the usual program folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Edit the station lists of the Veltro-60 DRM/AM/FM receiver.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Can&apos;t write file: %1!%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read file: %1!%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1!%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>Frequency: Please input the number followed by &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvTime</name>
    <message>
        <source>Start Time(UTC): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Time(UTC): </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteRows</name>
    <message>
        <source>No List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All list will be deleted and can&apos;t be recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
(the %1 rows the find hides are deleted too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 1 row from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 rows from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all rows of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogRules</name>
    <message>
        <source>Programme: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Sync From Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the DRM schedule from %1...
%2 bytes received
%3 elapsed (at most %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the schedule service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>Input can&apos;t be all space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input (0-9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input zero to nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range: (150--30000) kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range: (87.0-108.0) MHz!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why it was not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added, %2 refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the whole report (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysAndMouseWindow</name>
    <message>
        <source>Enter, double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit the cell under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete the selected rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button, Shift+F10, Menu key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click on a column header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sorts the list by it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All times are UTC.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Add 1 row to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 rows to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load From Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCsv</name>
    <message>
        <source>The column &quot;%1&quot; is named twice in the first line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line does not name the columns of the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line lacks the column %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>%1 exported to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All four lists exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 rows from %2 into %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFinder</name>
    <message>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListKind</name>
    <message>
        <source>DRM List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListTotal</name>
    <message>
        <source>Total Number Of %1 List: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinated Universal Time, as in the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;Delete&apos; Key To Delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Ctrl+Z takes it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tunebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunebook %1
Station lists for the Veltro-60 DRM/AM/FM receiver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>The file is a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The folder %1 cannot be written, and its station lists could not be copied to %2 (%3: %4). The lists are read from %1, but changes to them cannot be kept there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so the station lists now live in %2. The lists found in %1 (%3) were copied there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramSession</name>
    <message>
        <source>An old lock file (%1) that no running Tunebook held was cleared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtMessageResponder</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverBackup</name>
    <message>
        <source>The backup is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups folder is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backups folder is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverFilesLoad</name>
    <message>
        <source>The file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be converted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverLink</name>
    <message>
        <source>It is a symbolic link; links on the receiver are never followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space on the receiver (%1 bytes needed, %2 bytes free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file read back from the receiver differs from the one written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>This backup holds neither List.ini nor User.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup holds no List.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup holds no User.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved (local time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleBrowser</name>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a schedule file or download the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 entries, %3 shown, %4 on air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left out by Sync From Internet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleBrowserMessages</name>
    <message>
        <source>runs over midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run over midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a bad time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have a bad time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a bad frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have a bad frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts and stops at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start and stop at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>did not fit into the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 and %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — Browse Schedule shows them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DRM list now holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 over midnight and went in as two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not fit into the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the schedule file %1!%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleChoiceCommands</name>
    <message>
        <source>The DRM list was kept: no chosen entry gives a station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace DRM List with 1 station from the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace DRM List with %1 stations from the schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleEntry</name>
    <message>
        <source>incomplete entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts and stops at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs over midnight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleTableModel</name>
    <message>
        <source>No day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On air now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync From Internet leaves this entry out: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Open Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules (*.ini *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All targets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wnload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search all columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On air &amp;now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Split broadcasts over midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to DRM List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace DRM List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationListView</name>
    <message>
        <source>No row holds “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No favourites yet.
Select stations on another page and press Ctrl+A (Add To Favourite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stations yet.
Connect the receiver and choose File &gt; Load From Receiver (Ctrl+L),
or add a record with Ctrl+N.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Illegal file,sync failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of new station is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading,Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed,Please check the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing,Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync From Internet: %1 DRM stations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Can&apos;t find disk,please connect DRM receiver to PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find any file: %1!Please confirm whether the file is exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tunebook</name>
    <message>
        <source>Press &apos;Enter&apos; Key To Save Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed,Please check the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal file,sync failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time Must Smaller Than Stop Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line holds more fields than the first line names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System: Please input DRM, AM or FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text holds a line break or control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input HH:MM, 00:00 to 23:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input HH:MM, 00:00 to 24:59</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs over midnight; enter it as two rows (%2-24:00 and 00:00-%3), as Browse Schedule&apos;s split does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs over midnight; enter it as %2-24:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max number of each list is 256!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input can&apos;t be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingCopies</name>
    <message>
        <source>The station lists could not be saved to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>The file is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
