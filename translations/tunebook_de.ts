<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddDialog</name>
    <message>
        <source>Start hour</source>
        <translation>Beginn, Stunde</translation>
    </message>
    <message>
        <source>Start minute</source>
        <translation>Beginn, Minute</translation>
    </message>
    <message>
        <source>Stop hour</source>
        <translation>Ende, Stunde</translation>
    </message>
    <message>
        <source>Stop minute</source>
        <translation>Ende, Minute</translation>
    </message>
    <message>
        <source>up to 10 characters</source>
        <translation>bis zu 10 Zeichen</translation>
    </message>
    <message>
        <source>At most 10 characters; a longer text is cut to 10</source>
        <translation>Höchstens 10 Zeichen; ein längerer Text wird auf 10 gekürzt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Programme:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Zielgebiet:</translation>
    </message>
    <message>
        <source>Start Time(UTC):</source>
        <translation>Beginn (UTC):</translation>
    </message>
    <message>
        <source>StopTime(UTC):</source>
        <translation>Ende (UTC):</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
</context>
<context>
    <name>AddRecordRules</name>
    <message>
        <source>Start Time(UTC): </source>
        <translation>Beginn (UTC): </translation>
    </message>
    <message>
        <source>Stop Time(UTC): </source>
        <translation>Ende (UTC): </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>The file holds %1 bytes instead of %2</source>
        <translation>Die Datei enthält %1 Bytes statt %2</translation>
    </message>
</context>
<context>
    <name>BroadcastTableModel</name>
    <message>
        <source>ends in %1 min</source>
        <translation>endet in %1 Min.</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>in %1 Min.</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>1 event written to %1</source>
        <translation>1 Termin nach %1 geschrieben</translation>
    </message>
    <message>
        <source>%1 events written to %2</source>
        <translation>%1 Termine nach %2 geschrieben</translation>
    </message>
    <message>
        <source>; 1 entry has no time on air or no day left in its season</source>
        <translation>; 1 Eintrag hat keine Sendezeit oder keinen Tag mehr in seiner Saison</translation>
    </message>
    <message>
        <source>; %1 entries have no time on air or no day left in their season</source>
        <translation>; %1 Einträge haben keine Sendezeit oder keinen Tag mehr in ihrer Saison</translation>
    </message>
</context>
<context>
    <name>CellEditing</name>
    <message>
        <source>Edit row %1 of %2</source>
        <translation>Zeile %1 von %2 bearbeiten</translation>
    </message>
</context>
<context>
    <name>ChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; is given more than once</source>
        <translation>Die Option &apos;%1&apos; ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>The output could not be written: %1</source>
        <translation>Die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.
</source>
        <translation>„%1 --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the station lists, config.ini and backups/ in DIR instead of the usual program folder.</source>
        <translation>Die Senderlisten, config.ini und backups/ in DIR statt im üblichen Programmordner halten.</translation>
    </message>
    <message>
        <source>Print the program folder this program would use and exit.</source>
        <translation>Den Programmordner ausgeben, den dieses Programm nähme, und beenden.</translation>
    </message>
    <message>
        <source>Print the per-user folder an installed program keeps its lists in and exit.</source>
        <translation>Den Ordner des Benutzers ausgeben, in dem ein installiertes Programm seine Listen hält, und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Not a folder: %1</source>
        <translation>Kein Ordner: %1</translation>
    </message>
    <message>
        <source>Unexpected argument: %1 (not a file to open)</source>
        <translation>Unerwartetes Argument: %1 (keine Datei zum Öffnen)</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A CSV file to import into its list, or a schedule file to browse.</source>
        <translation>Eine CSV-Datei, die in ihre Liste importiert wird, oder ein Sendeplan zum Durchsehen.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]
Edit the station lists of the Veltro-60 DRM/AM/FM receiver.
</source>
        <translation>Aufruf: %1 [Optionen] [DATEI]
Bearbeitet die Senderlisten des DRM/AM/FM-Empfängers Veltro-60.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;E)</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete(&amp;D)</source>
        <translation>Löschen(&amp;D)</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add New Record(&amp;N)</source>
        <translation>Neuer Eintrag(&amp;N)</translation>
    </message>
    <message>
        <source>add a record</source>
        <translation>einen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add To Favourite(&amp;A)</source>
        <translation>Zu Favoriten hinzufügen(&amp;A)</translation>
    </message>
    <message>
        <source>add to favourites</source>
        <translation>zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Sync From Internet(&amp;I)</source>
        <translation>Aus dem Internet aktualisieren(&amp;I)</translation>
    </message>
    <message>
        <source>sync the DRM list from the internet</source>
        <translation>die DRM-Liste aus dem Internet aktualisieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Load From Receiver(&amp;L)</source>
        <translation>Vom Empfänger laden(&amp;L)</translation>
    </message>
    <message>
        <source>load from the receiver</source>
        <translation>vom Empfänger laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save To Receiver(&amp;S)</source>
        <translation>Auf dem Empfänger speichern(&amp;S)</translation>
    </message>
    <message>
        <source>save to the receiver</source>
        <translation>auf dem Empfänger speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete All Record</source>
        <translation>Alle Einträge löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>redo</source>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation>&amp;Tasten und Maus</translation>
    </message>
    <message>
        <source>&amp;About Tunebook</source>
        <translation>&amp;Über Tunebook</translation>
    </message>
    <message>
        <source>&amp;Browse Schedule…</source>
        <translation>Sendeplan &amp;durchsuchen…</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Edit Re&amp;cord…</source>
        <translation>Eintrag &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete A&amp;ll Record</source>
        <translation>&amp;Alle Einträge löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Add &amp;New Record</source>
        <translation>&amp;Neuer Eintrag</translation>
    </message>
    <message>
        <source>&amp;Add To Favourite</source>
        <translation>Zu &amp;Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Sync From &amp;Internet</source>
        <translation>Aus dem &amp;Internet aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Load From Receiver</source>
        <translation>Vom Empfänger &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save To Receiver</source>
        <translation>Auf dem Empfänger &amp;speichern</translation>
    </message>
    <message>
        <source>edit the current cell</source>
        <translation>die aktuelle Zelle bearbeiten</translation>
    </message>
    <message>
        <source>end the find</source>
        <translation>die Suche beenden</translation>
    </message>
    <message>
        <source>the command menu at the current row</source>
        <translation>das Befehlsmenü an der aktuellen Zeile</translation>
    </message>
    <message>
        <source>find rows that hold a text</source>
        <translation>Zeilen suchen, die einen Text enthalten</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>diese Liste der Tasten</translation>
    </message>
    <message>
        <source>&amp;Export List…</source>
        <translation>Liste &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;All Lists…</source>
        <translation>&amp;Alle Listen exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Restore Backup…</source>
        <translation>Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Timeline</source>
        <translation>&amp;Zeitleiste</translation>
    </message>
    <message>
        <source>the DRM list as a timeline</source>
        <translation>die DRM-Liste als Zeitleiste</translation>
    </message>
    <message>
        <source>S&amp;ources…</source>
        <translation>&amp;Quellen…</translation>
    </message>
    <message>
        <source>Remind Me…</source>
        <translation>Erinnern…</translation>
    </message>
    <message>
        <source>&amp;Remind Me…</source>
        <translation>&amp;Erinnern…</translation>
    </message>
    <message>
        <source>Export to Calendar…</source>
        <translation>Als Kalender exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;to Calendar…</source>
        <translation>Als &amp;Kalender exportieren…</translation>
    </message>
    <message>
        <source>&amp;Compare With Receiver…</source>
        <translation>Mit dem Empfänger &amp;vergleichen…</translation>
    </message>
    <message>
        <source>compare the lists with the receiver&apos;s</source>
        <translation>die Listen mit denen des Empfängers vergleichen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>%1 already holds:

%2

Replace them?</source>
        <translation>%1 enthält schon:

%2

Ersetzen?</translation>
    </message>
    <message>
        <source>Can&apos;t write file: %1!%2</source>
        <translation>Datei kann nicht geschrieben werden: %1!%2</translation>
    </message>
    <message>
        <source>Can&apos;t read file: %1!%2</source>
        <translation>Datei kann nicht gelesen werden: %1!%2</translation>
    </message>
    <message>
        <source>Can&apos;t copy file: %1!%2</source>
        <translation>Datei kann nicht kopiert werden: %1!%2</translation>
    </message>
    <message>
        <source>Edit Record: row %1 of %2</source>
        <translation>Eintrag bearbeiten: Zeile %1 von %2</translation>
    </message>
    <message>
        <source>The find shows %1 of the %2 rows of %3.

Which rows should be exported?</source>
        <translation>Die Suche zeigt %1 der %2 Zeilen von %3.

Welche Zeilen sollen exportiert werden?</translation>
    </message>
    <message>
        <source>Export 1 Shown Row</source>
        <translation>1 gezeigte Zeile exportieren</translation>
    </message>
    <message>
        <source>Export %1 Shown Rows</source>
        <translation>%1 gezeigte Zeilen exportieren</translation>
    </message>
    <message>
        <source>Export the 1 Row</source>
        <translation>Die 1 Zeile exportieren</translation>
    </message>
    <message>
        <source>Export All %1 Rows</source>
        <translation>Alle %1 Zeilen exportieren</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source>&amp;Save To Receiver</source>
        <translation>Auf dem Empfänger &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load From Receiver</source>
        <translation>Vom Empfänger &amp;laden</translation>
    </message>
</context>
<context>
    <name>CompareTableModel</name>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Only &amp;differences</source>
        <translation>Nur &amp;Unterschiede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>ComparisonTexts</name>
    <message>
        <source>The receiver was changed elsewhere since %1</source>
        <translation>Der Empfänger wurde seit %1 anderswo geändert</translation>
    </message>
    <message>
        <source>Compare With Receiver</source>
        <translation>Mit dem Empfänger vergleichen</translation>
    </message>
    <message>
        <source>The receiver at %1 holds the same lists as the window.</source>
        <translation>Der Empfänger unter %1 enthält dieselben Listen wie das Fenster.</translation>
    </message>
    <message>
        <source>From the receiver at %1 to the lists in the window: what Save To Receiver would change there.</source>
        <translation>Vom Empfänger unter %1 zu den Listen im Fenster: was „Auf dem Empfänger speichern“ dort ändern würde.</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 moved</source>
        <translation>%1 verschoben</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Too many differences to line the rows up: they are compared one by one</source>
        <translation>Zu viele Unterschiede, um die Zeilen einander zuzuordnen: sie werden Zeile für Zeile verglichen</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>moved from row %1</source>
        <translation>verschoben aus Zeile %1</translation>
    </message>
    <message>
        <source>The receiver&apos;s lists could not be read from %1: %2</source>
        <translation>Die Listen des Empfängers konnten nicht aus %1 gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>1 blank row skipped</source>
        <translation>1 leere Zeile übersprungen</translation>
    </message>
    <message>
        <source>%1 blank rows skipped</source>
        <translation>%1 leere Zeilen übersprungen</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: it was read as Windows-1252</source>
        <translation>Die Datei ist kein UTF-8-Text: Sie wurde als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>Frequency: Please input the number followed by &quot;%1&quot;</source>
        <translation>Frequenz: Bitte die Zahl gefolgt von „%1“ eingeben</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>The first line is not UTF-8 text</source>
        <translation>Die erste Zeile ist kein UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>CsvTime</name>
    <message>
        <source>Start Time(UTC): </source>
        <translation>Beginn (UTC): </translation>
    </message>
    <message>
        <source>Stop Time(UTC): </source>
        <translation>Ende (UTC): </translation>
    </message>
</context>
<context>
    <name>DeleteRows</name>
    <message>
        <source>No List</source>
        <translation>Keine Liste</translation>
    </message>
    <message>
        <source>Delete all List</source>
        <translation>Ganze Liste löschen</translation>
    </message>
    <message>
        <source>All list will be deleted and can&apos;t be recovered</source>
        <translation>Die ganze Liste wird gelöscht und kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>
(the %1 rows the find hides are deleted too)</source>
        <translation>
(die %1 Zeilen, die die Suche ausblendet, werden mitgelöscht)</translation>
    </message>
    <message>
        <source>Delete 1 row from %1</source>
        <translation>1 Zeile aus %1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 rows from %2</source>
        <translation>%1 Zeilen aus %2 löschen</translation>
    </message>
    <message>
        <source>Delete all rows of %1</source>
        <translation>Alle Zeilen von %1 löschen</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
</context>
<context>
    <name>DialogRules</name>
    <message>
        <source>Programme: </source>
        <translation>Programm: </translation>
    </message>
    <message>
        <source>Frequency: </source>
        <translation>Frequenz: </translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Zielgebiet: </translation>
    </message>
</context>
<context>
    <name>DownloadProgressDialog</name>
    <message>
        <source>Sync From Internet</source>
        <translation>Aus dem Internet aktualisieren</translation>
    </message>
    <message>
        <source>Downloading the DRM schedule from %1...
%2 bytes received
%3 elapsed (at most %4)</source>
        <translation>Der DRM-Sendeplan wird von %1 geladen…
%2 Bytes empfangen
%3 vergangen (höchstens %4)</translation>
    </message>
    <message>
        <source>the schedule service</source>
        <translation>dem Sendeplan-Dienst</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>Input can&apos;t be all space</source>
        <translation>Die Eingabe darf nicht nur aus Leerzeichen bestehen</translation>
    </message>
    <message>
        <source>Please input (0-9)</source>
        <translation>Bitte (0-9) eingeben</translation>
    </message>
    <message>
        <source>Please input zero to nine</source>
        <translation>Bitte null bis neun eingeben</translation>
    </message>
    <message>
        <source>Out of range: (150--30000) kHz</source>
        <translation>Außerhalb des Bereichs: (150--30000) kHz</translation>
    </message>
    <message>
        <source>Out of range: (87.0-108.0) MHz!</source>
        <translation>Außerhalb des Bereichs: (87.0-108.0) MHz!</translation>
    </message>
    <message>
        <source>Out of range: LW(150-288) kHz,MW(522-1710)kHz,SW(1710-30000)kHz!</source>
        <translation>Außerhalb des Bereichs: LW (150-288) kHz, MW (522-1710) kHz, KW (1710-30000) kHz!</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear the find</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>FolderChange</name>
    <message>
        <source>The folder %1 is in use by a running Tunebook; close it first. Nothing was changed.</source>
        <translation>Der Ordner %1 wird von einem laufenden Tunebook benutzt; bitte zuerst schließen. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The folder %1 is in use by another tunebook-cli (process %2); try again when it has ended. Nothing was changed.</source>
        <translation>Der Ordner %1 wird von einem anderen tunebook-cli benutzt (Prozess %2); bitte erneut versuchen, wenn es beendet ist. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>HttpScheduleFetcher</name>
    <message>
        <source>another download runs</source>
        <translation>ein anderer Download läuft</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>keine Webadresse</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>certificate not trusted: %1</source>
        <translation>Zertifikat nicht vertrauenswürdig: %1</translation>
    </message>
    <message>
        <source>redirected from https to http, which is refused</source>
        <translation>von https auf http umgeleitet, was abgelehnt wird</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Umleitungen</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Refused rows</source>
        <translation>Abgelehnte Zeilen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Why it was not added</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Datensatz</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>%1 added, %2 refused</source>
        <translation>%1 importiert, %2 abgelehnt</translation>
    </message>
    <message>
        <source>Import - %1</source>
        <translation>Import - %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the whole report (%1)</source>
        <translation>Den ganzen Bericht kopieren (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KeptSchedules</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>%1 UTC, %2</source>
        <translation>%1 UTC, %2</translation>
    </message>
    <message>
        <source>%1, fetched today %2 UTC</source>
        <translation>%1, heute %2 UTC abgerufen</translation>
    </message>
    <message>
        <source>%1, fetched yesterday %2 UTC</source>
        <translation>%1, gestern %2 UTC abgerufen</translation>
    </message>
    <message>
        <source>%1, fetched %2 (%3 UTC)</source>
        <translation>%1, %2 abgerufen (%3 UTC)</translation>
    </message>
    <message>
        <source>Season %1 ended on %2; Fetch Now gets %3</source>
        <translation>Saison %1 endete am %2; Jetzt abrufen holt %3</translation>
    </message>
</context>
<context>
    <name>KeysAndMouseWindow</name>
    <message>
        <source>edit the cell under the pointer</source>
        <translation>die Zelle unter dem Mauszeiger bearbeiten</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>the command menu</source>
        <translation>das Befehlsmenü</translation>
    </message>
    <message>
        <source>A click on a column header</source>
        <translation>Ein Klick auf einen Spaltenkopf</translation>
    </message>
    <message>
        <source>sorts the list by it</source>
        <translation>sortiert die Liste nach der Spalte</translation>
    </message>
    <message>
        <source>Keys and Mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie bewirkt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>On a list:</source>
        <translation>In einer Liste:</translation>
    </message>
    <message>
        <source>All times are UTC.</source>
        <translation>Alle Zeiten sind UTC.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab in the editor</source>
        <translation>Tab, Umschalt+Tab im Editor</translation>
    </message>
    <message>
        <source>keep the text, edit the next or previous cell</source>
        <translation>den Text übernehmen, die nächste oder vorige Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Double-click a DRM time or a band</source>
        <translation>Doppelklick auf eine DRM-Zeit oder ein Band</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Double-click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>choose a cell</source>
        <translation>eine Zelle wählen</translation>
    </message>
    <message>
        <source>Ctrl+Tab, Ctrl+Shift+Tab</source>
        <translation>Strg+Tab, Strg+Umschalt+Tab</translation>
    </message>
    <message>
        <source>the next or previous list</source>
        <translation>die nächste oder vorige Liste</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Maustaste</translation>
    </message>
</context>
<context>
    <name>LastDownload</name>
    <message>
        <source>The folder cannot be made</source>
        <translation>Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>It is a symbolic link</source>
        <translation>Es ist ein symbolischer Link</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Frequency(kHz)</source>
        <translation>Frequenz(kHz)</translation>
    </message>
    <message>
        <source>Time(UTC)</source>
        <translation>Zeit(UTC)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielgebiet</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Frequency(MHz)</source>
        <translation>Frequenz(MHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Add 1 row to %1</source>
        <translation>1 Zeile zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 rows to %2</source>
        <translation>%1 Zeilen zu %2 hinzufügen</translation>
    </message>
    <message>
        <source>Load From Receiver</source>
        <translation>Vom Empfänger laden</translation>
    </message>
    <message>
        <source>Sort %1 by %2</source>
        <translation>%1 nach %2 sortieren</translation>
    </message>
</context>
<context>
    <name>ListCsv</name>
    <message>
        <source>The column &quot;%1&quot; is named twice in the first line</source>
        <translation>Die Spalte „%1“ wird in der ersten Zeile zweimal genannt</translation>
    </message>
    <message>
        <source>The first line does not name the columns of the list: %1</source>
        <translation>Die erste Zeile nennt nicht die Spalten der Liste: %1</translation>
    </message>
    <message>
        <source>The first line lacks the column %1</source>
        <translation>In der ersten Zeile fehlt die Spalte %1</translation>
    </message>
</context>
<context>
    <name>ListFileCheck</name>
    <message>
        <source>The count is not a whole number: %1 records are read</source>
        <translation>Die Anzahl ist keine ganze Zahl: %1 Einträge werden gelesen</translation>
    </message>
    <message>
        <source>Only the first %1 records are read</source>
        <translation>Nur die ersten %1 Einträge werden gelesen</translation>
    </message>
    <message>
        <source>The count is %1, but this section is missing</source>
        <translation>Die Anzahl ist %1, aber dieser Abschnitt fehlt</translation>
    </message>
    <message>
        <source>The section is past the count (%1 = %2) and is not read</source>
        <translation>Der Abschnitt liegt hinter der Anzahl (%1 = %2) und wird nicht gelesen</translation>
    </message>
    <message>
        <source>Line %1 holds bytes that are no text in the file&apos;s encoding (%2); the next save writes U+FFFD in their place</source>
        <translation>Zeile %1 enthält Bytes, die in der Kodierung der Datei kein Text sind (%2); das nächste Speichern schreibt an ihrer Stelle U+FFFD</translation>
    </message>
    <message>
        <source>The file is not a station list file: it holds no [%1] section</source>
        <translation>Die Datei ist keine Senderlisten-Datei: sie enthält keinen Abschnitt [%1]</translation>
    </message>
</context>
<context>
    <name>ListFileCommands</name>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>All four lists exported to %1</source>
        <translation>Alle vier Listen nach %1 exportiert</translation>
    </message>
    <message>
        <source>Import %1 rows from %2 into %3</source>
        <translation>%1 Zeilen aus %2 in %3 importieren</translation>
    </message>
    <message>
        <source>Import 1 row from %1 into %2</source>
        <translation>1 Zeile aus %1 in %2 importieren</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>Unlesbar</translation>
    </message>
    <message>
        <source>Restore the backup of %1</source>
        <translation>Die Sicherung vom %1 wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ListFileSteps</name>
    <message>
        <source>--list is needed: drm, am, fm or fav</source>
        <translation>--list wird gebraucht: drm, am, fm oder fav</translation>
    </message>
    <message>
        <source>--list takes one list: drm, am, fm or fav</source>
        <translation>--list nimmt eine Liste: drm, am, fm oder fav</translation>
    </message>
    <message>
        <source>--format takes table, csv or json</source>
        <translation>--format nimmt table, csv oder json</translation>
    </message>
    <message>
        <source>--list takes drm, am, fm, fav or all</source>
        <translation>--list nimmt drm, am, fm, fav oder all</translation>
    </message>
    <message>
        <source>Give either --list L --output FILE or --all --output-dir DIR</source>
        <translation>Entweder --list L --output FILE oder --all --output-dir DIR angeben</translation>
    </message>
    <message>
        <source>--all needs --output-dir DIR</source>
        <translation>--all braucht --output-dir DIR</translation>
    </message>
    <message>
        <source>--list needs --output FILE</source>
        <translation>--list braucht --output FILE</translation>
    </message>
    <message>
        <source>import takes one CSV file</source>
        <translation>import nimmt eine CSV-Datei</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>%1 rows added to %2, %3 refused</source>
        <translation>%1 Zeilen in %2 importiert, %3 abgelehnt</translation>
    </message>
    <message>
        <source>check takes a List.ini and a User.ini, or neither</source>
        <translation>check nimmt eine List.ini und eine User.ini oder keine von beiden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>%1 problems found</source>
        <translation>%1 Probleme gefunden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Saved (UTC)</source>
        <translation>Gespeichert (UTC)</translation>
    </message>
    <message>
        <source>restore takes the name of one backup</source>
        <translation>restore nimmt den Namen einer Sicherung</translation>
    </message>
    <message>
        <source>No backup is named %1</source>
        <translation>Keine Sicherung heißt %1</translation>
    </message>
    <message>
        <source>The backup does not hold both List.ini and User.ini</source>
        <translation>Die Sicherung enthält nicht sowohl List.ini als auch User.ini</translation>
    </message>
    <message>
        <source>--output-dir needs the name of a folder</source>
        <translation>--output-dir braucht den Namen eines Ordners</translation>
    </message>
    <message>
        <source>--output needs the name of a file, or - for standard output</source>
        <translation>--output braucht den Namen einer Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>%1 DRM, %2 AM, %3 FM, %4 favourite</source>
        <translation>%1 DRM, %2 AM, %3 FM, %4 Favorit</translation>
    </message>
    <message>
        <source>%1 DRM, %2 AM, %3 FM, %4 favourites</source>
        <translation>%1 DRM, %2 AM, %3 FM, %4 Favoriten</translation>
    </message>
    <message>
        <source>--list takes one list with --output; --list all needs --output-dir DIR</source>
        <translation>--list nimmt mit --output eine Liste; --list all braucht --output-dir DIR</translation>
    </message>
    <message>
        <source>--list all needs --output-dir DIR</source>
        <translation>--list all braucht --output-dir DIR</translation>
    </message>
    <message>
        <source>--output-dir goes with --all or --list all</source>
        <translation>--output-dir gehört zu --all oder --list all</translation>
    </message>
    <message>
        <source>%1 row added to %2, %3 refused</source>
        <translation>%1 Zeile in %2 importiert, %3 abgelehnt</translation>
    </message>
    <message>
        <source>%1 problem found</source>
        <translation>%1 Problem gefunden</translation>
    </message>
    <message>
        <source>Restored %1: %2</source>
        <translation>%1 wiederhergestellt: %2</translation>
    </message>
</context>
<context>
    <name>ListFinder</name>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
</context>
<context>
    <name>ListKind</name>
    <message>
        <source>DRM List</source>
        <translation>DRM-Liste</translation>
    </message>
    <message>
        <source>AM List</source>
        <translation>AM-Liste</translation>
    </message>
    <message>
        <source>FM List</source>
        <translation>FM-Liste</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>ListTotal</name>
    <message>
        <source>Total Number Of %1 List: %2</source>
        <translation>Anzahl der Einträge in der %1-Liste: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>Coordinated Universal Time, as in the lists</source>
        <translation>Koordinierte Weltzeit, wie in den Listen</translation>
    </message>
    <message>
        <source>Press &apos;Delete&apos; Key To Delete </source>
        <translation>Zum Löschen die Taste „Entf“ drücken </translation>
    </message>
    <message>
        <source>%1 — Ctrl+Z takes it back</source>
        <translation>%1 — Strg+Z nimmt es zurück</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Sendeplan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>About Tunebook</source>
        <translation>Über Tunebook</translation>
    </message>
    <message>
        <source>Tunebook %1
Station lists for the Veltro-60 DRM/AM/FM receiver.</source>
        <translation>Tunebook %1
Senderlisten für den DRM/AM/FM-Empfänger Veltro-60.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later
Qt %1
%2
Folder in use: %3</source>
        <translation>Lizenz: GNU General Public License, Version 3 oder später
Qt %1
%2
Verwendeter Ordner: %3</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Export All Lists</source>
        <translation>Alle Listen exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Receiver…</source>
        <translation>Empfänger…</translation>
    </message>
    <message>
        <source>Changed…</source>
        <translation>Geändert…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Export to Calendar</source>
        <translation>Als Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This row has no time to be reminded of (HH:MM-HH:MM)</source>
        <translation>Diese Zeile hat keine Zeit, an die erinnert werden kann (HH:MM-HH:MM)</translation>
    </message>
</context>
<context>
    <name>OutsideFile</name>
    <message>
        <source>The file is a FIFO</source>
        <translation>Die Datei ist ein FIFO</translation>
    </message>
    <message>
        <source>The file is a device</source>
        <translation>Die Datei ist ein Gerät</translation>
    </message>
    <message>
        <source>The file is a folder</source>
        <translation>Die Datei ist ein Ordner</translation>
    </message>
    <message>
        <source>The file is a socket</source>
        <translation>Die Datei ist ein Socket</translation>
    </message>
    <message>
        <source>The file is a symbolic link</source>
        <translation>Die Datei ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>The file is not a regular file</source>
        <translation>Die Datei ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>Die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB</source>
        <translation>Die Datei ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes</source>
        <translation>Die Datei ist größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The folder %1 cannot be written, and its station lists could not be copied to %2 (%3: %4). The lists are read from %1, but changes to them cannot be kept there.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden, und seine Senderlisten konnten nicht nach %2 kopiert werden (%3: %4). Die Listen werden aus %1 gelesen, aber Änderungen können dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so the station lists now live in %2. The lists found in %1 (%3) were copied there.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden, daher liegen die Senderlisten jetzt in %2. Die in %1 gefundenen Listen (%3) wurden dorthin kopiert.</translation>
    </message>
</context>
<context>
    <name>ProgramSession</name>
    <message>
        <source>An old lock file (%1) that no running Tunebook held was cleared</source>
        <translation>Eine alte Sperrdatei (%1), die kein laufendes Tunebook hielt, wurde entfernt</translation>
    </message>
</context>
<context>
    <name>QtMessageResponder</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ReceiverBackup</name>
    <message>
        <source>The backup is a symbolic link</source>
        <translation>Die Sicherung ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>The backup is a FIFO</source>
        <translation>Die Sicherung ist ein FIFO</translation>
    </message>
    <message>
        <source>The backup is a device</source>
        <translation>Die Sicherung ist ein Gerät</translation>
    </message>
    <message>
        <source>The backup is a socket</source>
        <translation>Die Sicherung ist ein Socket</translation>
    </message>
    <message>
        <source>The backup is a file, not a folder</source>
        <translation>Die Sicherung ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>The backup is not a folder</source>
        <translation>Die Sicherung ist kein Ordner</translation>
    </message>
    <message>
        <source>The backups folder is a symbolic link</source>
        <translation>Der Ordner backups ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>The backups folder is not a folder</source>
        <translation>Der Ordner backups ist kein Ordner</translation>
    </message>
    <message>
        <source>The backup folder could not be created</source>
        <translation>Der Sicherungsordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ReceiverFilesLoad</name>
    <message>
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>The file could not be converted</source>
        <translation>Die Datei konnte nicht umgewandelt werden</translation>
    </message>
</context>
<context>
    <name>ReceiverGuard</name>
    <message>
        <source>no label</source>
        <translation>ohne Bezeichnung</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>Bezeichnung %1</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 frei</translation>
    </message>
    <message>
        <source>Tunebook last saved to it %1</source>
        <translation>zuletzt von Tunebook gespeichert: %1</translation>
    </message>
    <message>
        <source>never saved to by Tunebook</source>
        <translation>noch nie von Tunebook beschrieben</translation>
    </message>
    <message>
        <source>Choose the Receiver</source>
        <translation>Empfänger wählen</translation>
    </message>
    <message>
        <source>%1 volumes have the receiver&apos;s size. Which one is the receiver?</source>
        <translation>%1 Datenträger haben die Größe des Empfängers. Welcher ist der Empfänger?</translation>
    </message>
    <message>
        <source>Save &amp;Anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>ReceiverLink</name>
    <message>
        <source>It is a symbolic link; links on the receiver are never followed</source>
        <translation>Sie ist eine symbolische Verknüpfung; Verknüpfungen auf dem Empfänger werden nie verfolgt</translation>
    </message>
    <message>
        <source>Not enough free space on the receiver (%1 bytes needed, %2 bytes free)</source>
        <translation>Nicht genug freier Platz auf dem Empfänger (%1 Bytes nötig, %2 Bytes frei)</translation>
    </message>
    <message>
        <source>The file read back from the receiver differs from the one written</source>
        <translation>Die vom Empfänger zurückgelesene Datei weicht von der geschriebenen ab</translation>
    </message>
</context>
<context>
    <name>ReceiverSteps</name>
    <message>
        <source>%1 DRM, %2 AM, %3 FM, %4 favourites</source>
        <translation>%1 DRM, %2 AM, %3 FM, %4 Favoriten</translation>
    </message>
    <message>
        <source>Loaded from %1: %2</source>
        <translation>Geladen von %1: %2</translation>
    </message>
    <message>
        <source>Saved to %1: %2</source>
        <translation>Gespeichert auf %1: %2</translation>
    </message>
    <message>
        <source>%1 DRM, %2 AM, %3 FM, %4 favourite</source>
        <translation>%1 DRM, %2 AM, %3 FM, %4 Favorit</translation>
    </message>
    <message>
        <source>%1 is no mounted volume of the receiver&apos;s size</source>
        <translation>%1 ist kein eingehängter Datenträger von der Größe des Empfängers</translation>
    </message>
    <message>
        <source>Receivers: %1</source>
        <translation>Empfänger: %1</translation>
    </message>
    <message>
        <source>Name one with --receiver PATH.</source>
        <translation>Einen mit --receiver PFAD nennen.</translation>
    </message>
    <message>
        <source>Nothing was saved; save again with --force to overwrite the receiver&apos;s lists.</source>
        <translation>Nichts wurde gespeichert; mit --force erneut speichern, um die Listen des Empfängers zu überschreiben.</translation>
    </message>
    <message>
        <source>--format takes table or json</source>
        <translation>--format nimmt table oder json</translation>
    </message>
</context>
<context>
    <name>ReceiverTexts</name>
    <message>
        <source>No receiver</source>
        <translation>Kein Empfänger</translation>
    </message>
    <message>
        <source>Receiver at %1</source>
        <translation>Empfänger unter %1</translation>
    </message>
    <message>
        <source>No answer from %1: left out of the search for the receiver</source>
        <translation>Keine Antwort von %1: bei der Suche nach dem Empfänger übergangen</translation>
    </message>
    <message>
        <source>Same as the receiver</source>
        <translation>Gleich wie auf dem Empfänger</translation>
    </message>
    <message>
        <source>Changed since the last save to the receiver</source>
        <translation>Geändert seit dem letzten Speichern auf dem Empfänger</translation>
    </message>
    <message>
        <source>Changed since the last load from the receiver</source>
        <translation>Geändert seit dem letzten Laden vom Empfänger</translation>
    </message>
    <message>
        <source>1 favourite</source>
        <translation>1 Favorit</translation>
    </message>
    <message>
        <source>%1 favourites</source>
        <translation>%1 Favoriten</translation>
    </message>
    <message>
        <source>Saved to %1: %2 DRM, %3 AM, %4 FM, %5</source>
        <translation>Gespeichert auf %1: %2 DRM, %3 AM, %4 FM, %5</translation>
    </message>
    <message>
        <source>%1 receivers</source>
        <translation>%1 Empfänger</translation>
    </message>
</context>
<context>
    <name>ReminderDialog</name>
    <message>
        <source>Remind Me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Minutes before the start</source>
        <translation>Minuten vor dem Beginn</translation>
    </message>
    <message>
        <source>&amp;Minutes before the start:</source>
        <translation>&amp;Minuten vor dem Beginn:</translation>
    </message>
    <message>
        <source>The desktop shows the reminder while Tunebook runs.</source>
        <translation>Der Desktop zeigt die Erinnerung, solange Tunebook läuft.</translation>
    </message>
    <message>
        <source>&amp;Remind Me</source>
        <translation>&amp;Erinnern</translation>
    </message>
    <message>
        <source>&amp;Stop Reminding</source>
        <translation>Erinnerung &amp;beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReminderTexts</name>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 starts at %2 UTC</source>
        <translation>%1 beginnt um %2 UTC</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message>
        <source>in %1 minutes</source>
        <translation>in %1 Minuten</translation>
    </message>
    <message>
        <source>%1 kHz, %2-%3 UTC, %4</source>
        <translation>%1 kHz, %2-%3 UTC, %4</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Zielgebiet: %1</translation>
    </message>
    <message>
        <source>Reminders cannot be shown: no desktop notification service (%1)</source>
        <translation>Erinnerungen können nicht gezeigt werden: kein Benachrichtigungsdienst des Desktops (%1)</translation>
    </message>
    <message>
        <source>%1, %2 kHz, %3-%4 UTC</source>
        <translation>%1, %2 kHz, %3-%4 UTC</translation>
    </message>
    <message>
        <source>Reminder set 1 minute before %1</source>
        <translation>Erinnerung 1 Minute vor %1 gesetzt</translation>
    </message>
    <message>
        <source>Reminder set %1 minutes before %2</source>
        <translation>Erinnerung %1 Minuten vor %2 gesetzt</translation>
    </message>
    <message>
        <source>No more reminders of %1</source>
        <translation>Keine Erinnerungen mehr an %1</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>The reminders file %1 could not be read (%2). It was kept as %3; no reminders are set.</source>
        <translation>Die Erinnerungsdatei %1 konnte nicht gelesen werden (%2). Sie wurde als %3 aufbewahrt; es sind keine Erinnerungen gesetzt.</translation>
    </message>
    <message>
        <source>The reminders file %1 could not be read (%2), nor kept aside; no reminders are set.</source>
        <translation>Die Erinnerungsdatei %1 konnte nicht gelesen (%2) und nicht beiseitegelegt werden; es sind keine Erinnerungen gesetzt.</translation>
    </message>
    <message>
        <source>No more than %1 reminders can be set</source>
        <translation>Mehr als %1 Erinnerungen können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>The reminders could not be kept in %1: %2</source>
        <translation>Die Erinnerungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>RemindersFile</name>
    <message>
        <source>It is not a reminders file</source>
        <translation>Sie ist keine Erinnerungsdatei</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>There are no backups yet. Each Save To Receiver keeps the receiver&apos;s files as they were in a backup first.</source>
        <translation>Noch keine Sicherungen. Jedes Speichern auf dem Empfänger legt die Dateien des Empfängers zuvor in einer Sicherung ab.</translation>
    </message>
    <message>
        <source>This backup holds neither List.ini nor User.ini.</source>
        <translation>Diese Sicherung enthält weder List.ini noch User.ini.</translation>
    </message>
    <message>
        <source>This backup holds no List.ini.</source>
        <translation>Diese Sicherung enthält keine List.ini.</translation>
    </message>
    <message>
        <source>This backup holds no User.ini.</source>
        <translation>Diese Sicherung enthält keine User.ini.</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Eine Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Saved (local time)</source>
        <translation>Gespeichert (Ortszeit)</translation>
    </message>
    <message>
        <source>Saved (UTC)</source>
        <translation>Gespeichert (UTC)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SaveBeforeClose</name>
    <message>
        <source>The changes are not saved yet. Free some space, then choose Retry to save them again.</source>
        <translation>Die Änderungen sind noch nicht gespeichert. Schaffen Sie Platz und wählen Sie dann „Retry“, um sie erneut zu speichern.</translation>
    </message>
</context>
<context>
    <name>ScheduleBrowser</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Open a schedule file or download the schedule</source>
        <translation>Eine Sendeplan-Datei öffnen oder den Sendeplan herunterladen</translation>
    </message>
    <message>
        <source>%1: %2 entries, %3 shown, %4 on air</source>
        <translation>%1: %2 Einträge, %3 angezeigt, %4 auf Sendung</translation>
    </message>
    <message>
        <source>, %1 left out by Sync From Internet</source>
        <translation>, %1 beim Aktualisieren aus dem Internet ausgelassen</translation>
    </message>
    <message>
        <source>, %1 refused</source>
        <translation>, %1 abgelehnt</translation>
    </message>
</context>
<context>
    <name>ScheduleBrowserMessages</name>
    <message>
        <source>runs over midnight</source>
        <translation>läuft über Mitternacht</translation>
    </message>
    <message>
        <source>run over midnight</source>
        <translation>laufen über Mitternacht</translation>
    </message>
    <message>
        <source>has a bad time</source>
        <translation>hat eine ungültige Zeit</translation>
    </message>
    <message>
        <source>have a bad time</source>
        <translation>haben eine ungültige Zeit</translation>
    </message>
    <message>
        <source>has a bad frequency</source>
        <translation>hat eine ungültige Frequenz</translation>
    </message>
    <message>
        <source>have a bad frequency</source>
        <translation>haben eine ungültige Frequenz</translation>
    </message>
    <message>
        <source>starts and stops at the same time</source>
        <translation>beginnt und endet zur selben Zeit</translation>
    </message>
    <message>
        <source>start and stop at the same time</source>
        <translation>beginnen und enden zur selben Zeit</translation>
    </message>
    <message>
        <source>is incomplete</source>
        <translation>ist unvollständig</translation>
    </message>
    <message>
        <source>are incomplete</source>
        <translation>sind unvollständig</translation>
    </message>
    <message>
        <source>did not fit into the list</source>
        <translation>passte nicht mehr in die Liste</translation>
    </message>
    <message>
        <source>was</source>
        <translation>ist</translation>
    </message>
    <message>
        <source>were</source>
        <translation>sind</translation>
    </message>
    <message>
        <source>%1 %2 and %3 %4</source>
        <translation>%1 %2 und %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3 (%4)</source>
        <translation>%1 %2 %3 (%4)</translation>
    </message>
    <message>
        <source>%1 station</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>%1 — Browse Schedule shows them</source>
        <translation>%1 — „Sendeplan durchsuchen“ zeigt sie</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>The DRM list now holds %1</source>
        <translation>Die DRM-Liste enthält jetzt %1</translation>
    </message>
    <message>
        <source>%1 %2 over midnight and went in as two</source>
        <translation>%1 %2 über Mitternacht (je als zwei Einträge aufgenommen)</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>run</source>
        <translation>laufen</translation>
    </message>
    <message>
        <source>%1 %2 already in the list</source>
        <translation>%1 %2 schon in der Liste</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>%1 did not fit into the list</source>
        <translation>%1 passten nicht mehr in die Liste</translation>
    </message>
    <message>
        <source>Cannot open the schedule file %1!%2</source>
        <translation>Die Sendeplan-Datei %1 kann nicht geöffnet werden!%2</translation>
    </message>
</context>
<context>
    <name>ScheduleChoiceCommands</name>
    <message>
        <source>The DRM list was kept: no chosen entry gives a station</source>
        <translation>Die DRM-Liste blieb, wie sie war: kein gewählter Eintrag ergibt einen Sender</translation>
    </message>
    <message>
        <source>Replace DRM List with 1 station from the schedule</source>
        <translation>DRM-Liste durch 1 Sender aus dem Sendeplan ersetzen</translation>
    </message>
    <message>
        <source>Replace DRM List with %1 stations from the schedule</source>
        <translation>DRM-Liste durch %1 Sender aus dem Sendeplan ersetzen</translation>
    </message>
</context>
<context>
    <name>ScheduleEntry</name>
    <message>
        <source>incomplete entry</source>
        <translation>unvollständiger Eintrag</translation>
    </message>
    <message>
        <source>bad frequency</source>
        <translation>ungültige Frequenz</translation>
    </message>
    <message>
        <source>bad time</source>
        <translation>ungültige Zeit</translation>
    </message>
    <message>
        <source>starts and stops at the same time</source>
        <translation>beginnt und endet zur selben Zeit</translation>
    </message>
    <message>
        <source>runs over midnight</source>
        <translation>läuft über Mitternacht</translation>
    </message>
</context>
<context>
    <name>ScheduleFetcher</name>
    <message>
        <source>download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
</context>
<context>
    <name>ScheduleSource</name>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name must be one line of at most %1 characters, without [ or ] and without spaces at either end.</source>
        <translation>Der Name muss eine Zeile von höchstens %1 Zeichen sein, ohne [ oder ] und ohne Leerzeichen an den Enden.</translation>
    </message>
    <message>
        <source>There is a source named %1 already.</source>
        <translation>Es gibt schon eine Quelle namens %1.</translation>
    </message>
    <message>
        <source>The address must begin with http:// or https:// and name a host.</source>
        <translation>Die Adresse muss mit http:// oder https:// beginnen und einen Host nennen.</translation>
    </message>
    <message>
        <source>Only a shortwave schedule&apos;s address may hold {season}.</source>
        <translation>Nur die Adresse eines Kurzwellen-Sendeplans darf {season} enthalten.</translation>
    </message>
</context>
<context>
    <name>ScheduleSourcesFile</name>
    <message>
        <source>The schedule sources file %1 could not be read (%2). Its contents were kept as %3; the sources start empty.</source>
        <translation>Die Datei der Sendeplan-Quellen %1 konnte nicht gelesen werden (%2). Ihr Inhalt wurde als %3 aufbewahrt; die Quellen beginnen leer.</translation>
    </message>
    <message>
        <source>The schedule sources file %1 could not be read (%2), nor kept aside (%3). It is left as it is; the sources start empty.</source>
        <translation>Die Datei der Sendeplan-Quellen %1 konnte weder gelesen (%2) noch beiseitegelegt werden (%3). Sie bleibt, wie sie ist; die Quellen beginnen leer.</translation>
    </message>
    <message>
        <source>it is no schedule sources file</source>
        <translation>sie ist keine Datei von Sendeplan-Quellen</translation>
    </message>
</context>
<context>
    <name>ScheduleSteps</name>
    <message>
        <source>--at takes an ISO 8601 time: %1</source>
        <translation>--at nimmt eine Zeit nach ISO 8601: %1</translation>
    </message>
    <message>
        <source>--within takes minutes or hours up to 24h, such as 15m, 30m or 1h: %1</source>
        <translation>--within nimmt Minuten oder Stunden bis 24h, etwa 15m, 30m oder 1h: %1</translation>
    </message>
    <message>
        <source>Give one of --list drm, --schedule FILE or --source NAME</source>
        <translation>Geben Sie eines von --list drm, --schedule FILE oder --source NAME an</translation>
    </message>
    <message>
        <source>--list takes drm: only the DRM list has times: %1</source>
        <translation>--list nimmt drm: nur die DRM-Liste hat Zeiten: %1</translation>
    </message>
    <message>
        <source>calendar needs --output FILE</source>
        <translation>calendar braucht --output FILE</translation>
    </message>
    <message>
        <source>--output needs the name of a file, or - for standard output</source>
        <translation>--output braucht den Namen einer Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>%1 entry made no event: it has no time on air, or no day left in its season.</source>
        <translation>%1 Eintrag ergab keinen Termin: Er hat keine Sendezeit oder keinen Tag mehr in seiner Saison.</translation>
    </message>
    <message>
        <source>%1 entries made no event: they have no time on air, or no day left in their season.</source>
        <translation>%1 Einträge ergaben keinen Termin: Sie haben keine Sendezeit oder keinen Tag mehr in ihrer Saison.</translation>
    </message>
</context>
<context>
    <name>ScheduleTableModel</name>
    <message>
        <source>No day</source>
        <translation>Kein Tag</translation>
    </message>
    <message>
        <source>On air now</source>
        <translation>Jetzt auf Sendung</translation>
    </message>
    <message>
        <source>Sync From Internet leaves this entry out: </source>
        <translation>Das Aktualisieren aus dem Internet lässt diesen Eintrag aus: </translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>Start (UTC)</source>
        <translation>Beginn (UTC)</translation>
    </message>
    <message>
        <source>Stop (UTC)</source>
        <translation>Ende (UTC)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielgebiet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Sendeplan</translation>
    </message>
    <message>
        <source>Open Schedule</source>
        <translation>Sendeplan öffnen</translation>
    </message>
    <message>
        <source>Browse Schedule</source>
        <translation>Sendeplan durchsuchen</translation>
    </message>
    <message>
        <source>All languages</source>
        <translation>Alle Sprachen</translation>
    </message>
    <message>
        <source>All targets</source>
        <translation>Alle Zielgebiete</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Do&amp;wnload</source>
        <translation>He&amp;runterladen</translation>
    </message>
    <message>
        <source>Search all columns</source>
        <translation>Alle Spalten durchsuchen</translation>
    </message>
    <message>
        <source>All bands</source>
        <translation>Alle Bänder</translation>
    </message>
    <message>
        <source>On air &amp;now</source>
        <translation>&amp;Jetzt auf Sendung</translation>
    </message>
    <message>
        <source>&amp;Split broadcasts over midnight</source>
        <translation>Sendungen über Mitternacht &amp;teilen</translation>
    </message>
    <message>
        <source>&amp;Add to DRM List</source>
        <translation>Zur DRM-Liste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace DRM List</source>
        <translation>DRM-Liste &amp;ersetzen</translation>
    </message>
    <message>
        <source>Schedules (*.ini *.txt *.csv);;All files (*)</source>
        <translation>Sendepläne (*.ini *.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <source>%1 %2 UTC</source>
        <translation>%1 %2 UTC</translation>
    </message>
    <message>
        <source>&amp;Last download, %1</source>
        <translation>&amp;Letzter Download, %1</translation>
    </message>
    <message>
        <source>&amp;Add to AM List</source>
        <translation>Zur AM-Liste &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace AM List</source>
        <translation>AM-Liste &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>T&amp;abelle</translation>
    </message>
    <message>
        <source>T&amp;imeline</source>
        <translation>Ze&amp;itleiste</translation>
    </message>
    <message>
        <source>&amp;Kept Copies</source>
        <translation>Auf&amp;bewahrte Kopien</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <source>Starting within %1 minutes</source>
        <translation>Beginnt binnen %1 Minuten</translation>
    </message>
    <message>
        <source>Ending within %1 minutes</source>
        <translation>Endet binnen %1 Minuten</translation>
    </message>
    <message>
        <source>Starts or &amp;ends:</source>
        <translation>Be&amp;ginn oder Ende:</translation>
    </message>
</context>
<context>
    <name>ShortwaveAmChoice</name>
    <message>
        <source>1 station</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>%1 stations</source>
        <translation>%1 Sender</translation>
    </message>
    <message>
        <source>was</source>
        <translation>war</translation>
    </message>
    <message>
        <source>were</source>
        <translation>waren</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>The AM list now holds %1</source>
        <translation>Die AM-Liste enthält jetzt %1</translation>
    </message>
    <message>
        <source>%1 %2 already in the list</source>
        <translation>%1 %2 schon in der Liste</translation>
    </message>
    <message>
        <source>%1 %2 refused: %3</source>
        <translation>%1 %2 abgelehnt: %3</translation>
    </message>
    <message>
        <source>%1 %2 refused as the Refused column says</source>
        <translation>%1 %2 abgelehnt, wie die Spalte Abgelehnt sagt</translation>
    </message>
    <message>
        <source>%1 did not fit into the list</source>
        <translation>%1 passte nicht mehr in die Liste</translation>
    </message>
</context>
<context>
    <name>ShortwaveChoiceCommands</name>
    <message>
        <source>The AM list was kept: no chosen entry gives a station</source>
        <translation>Die AM-Liste blieb, wie sie war: kein gewählter Eintrag ergibt einen Sender</translation>
    </message>
    <message>
        <source>Replace AM List with 1 station from the schedule</source>
        <translation>AM-Liste durch 1 Sender aus dem Sendeplan ersetzen</translation>
    </message>
    <message>
        <source>Replace AM List with %1 stations from the schedule</source>
        <translation>AM-Liste durch %1 Sender aus dem Sendeplan ersetzen</translation>
    </message>
</context>
<context>
    <name>ShortwaveEntry</name>
    <message>
        <source>too few fields</source>
        <translation>zu wenige Felder</translation>
    </message>
    <message>
        <source>not a line of the schedule</source>
        <translation>keine Zeile des Sendeplans</translation>
    </message>
    <message>
        <source>a frequency it cannot read</source>
        <translation>eine unlesbare Frequenz</translation>
    </message>
    <message>
        <source>frequency outside the AM ranges</source>
        <translation>Frequenz außerhalb der AM-Bereiche</translation>
    </message>
    <message>
        <source>a time it cannot read</source>
        <translation>eine unlesbare Zeit</translation>
    </message>
    <message>
        <source>a date it cannot read</source>
        <translation>ein unlesbares Datum</translation>
    </message>
</context>
<context>
    <name>ShortwaveTableModel</name>
    <message>
        <source>On air now</source>
        <translation>Jetzt auf Sendung</translation>
    </message>
    <message>
        <source>Names no day: never marked on air</source>
        <translation>Nennt keinen Tag: nie als auf Sendung markiert</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Times are UTC</source>
        <translation>Zeiten sind UTC</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>Start (UTC)</source>
        <translation>Beginn (UTC)</translation>
    </message>
    <message>
        <source>Stop (UTC)</source>
        <translation>Ende (UTC)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielgebiet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>On air</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
</context>
<context>
    <name>SourceDialog</name>
    <message>
        <source>Add Source</source>
        <translation>Quelle hinzufügen</translation>
    </message>
    <message>
        <source>Edit Source</source>
        <translation>Quelle bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Fetch from this source</source>
        <translation>Von dieser Quelle &amp;abrufen</translation>
    </message>
    <message>
        <source>The address begins with http:// or https://. A shortwave schedule&apos;s address may hold {season}, which becomes the season of the day: a26 from the last Sunday of March, b26 from the last Sunday of October.</source>
        <translation>Die Adresse beginnt mit http:// oder https://. Die Adresse eines Kurzwellen-Sendeplans darf {season} enthalten; daraus wird die Saison des Tages: a26 ab dem letzten Sonntag im März, b26 ab dem letzten Sonntag im Oktober.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>A&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
</context>
<context>
    <name>SourceFetch</name>
    <message>
        <source>not modified, but no copy at hand</source>
        <translation>nicht geändert, aber keine Kopie vorhanden</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>not a schedule</source>
        <translation>kein Sendeplan</translation>
    </message>
    <message>
        <source>not kept: %1 (%2)</source>
        <translation>nicht aufbewahrt: %1 (%2)</translation>
    </message>
    <message>
        <source>fetched</source>
        <translation>abgerufen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: fetched from %2</source>
        <translation>%1: von %2 abgerufen</translation>
    </message>
    <message>
        <source>%1: unchanged at %2</source>
        <translation>%1: unverändert bei %2</translation>
    </message>
</context>
<context>
    <name>SourceSteps</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Last fetched</source>
        <translation>Zuletzt abgerufen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>from config.ini; read-only</source>
        <translation>aus config.ini; nur lesbar</translation>
    </message>
    <message>
        <source>sources add takes a NAME and a URL</source>
        <translation>sources add nimmt einen NAMEN und eine URL</translation>
    </message>
    <message>
        <source>sources add takes --kind drm or --kind shortwave</source>
        <translation>sources add nimmt --kind drm oder --kind shortwave</translation>
    </message>
    <message>
        <source>sources remove takes a NAME</source>
        <translation>sources remove nimmt einen NAMEN</translation>
    </message>
    <message>
        <source>There is no source named %1.</source>
        <translation>Es gibt keine Quelle namens %1.</translation>
    </message>
    <message>
        <source>%1 has no kept copy; fetch it first.</source>
        <translation>%1 hat keine aufbewahrte Kopie; zuerst abrufen.</translation>
    </message>
    <message>
        <source>sources takes add or remove, or nothing: %1</source>
        <translation>sources nimmt add oder remove, oder nichts: %1</translation>
    </message>
    <message>
        <source>fetch takes the names of sources, or --all</source>
        <translation>fetch nimmt die Namen von Quellen, oder --all</translation>
    </message>
</context>
<context>
    <name>SourcesWindow</name>
    <message>
        <source>Schedule Sources</source>
        <translation>Sendeplan-Quellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Last fetched</source>
        <translation>Zuletzt abgerufen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Schedule sources</source>
        <translation>Sendeplan-Quellen</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Fetch Now</source>
        <translation>&amp;Jetzt abrufen</translation>
    </message>
    <message>
        <source>Fetch A&amp;ll</source>
        <translation>A&amp;lle abrufen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Add a source (Insert)</source>
        <translation>Eine Quelle hinzufügen (Einfg)</translation>
    </message>
    <message>
        <source>Edit the selected source (F2)</source>
        <translation>Die gewählte Quelle bearbeiten (F2)</translation>
    </message>
    <message>
        <source>Remove the selected sources (Delete)</source>
        <translation>Die gewählten Quellen entfernen (Entf)</translation>
    </message>
    <message>
        <source>Fetch the selected sources now (F5)</source>
        <translation>Die gewählten Quellen jetzt abrufen (F5)</translation>
    </message>
    <message>
        <source>Fetch every source that is on (Shift+F5)</source>
        <translation>Alle eingeschalteten Quellen abrufen (Umschalt+F5)</translation>
    </message>
    <message>
        <source>DRM schedule</source>
        <translation>DRM-Sendeplan</translation>
    </message>
    <message>
        <source>Shortwave schedule</source>
        <translation>Kurzwellen-Sendeplan</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>From config.ini; read-only. Sync From Internet uses it.</source>
        <translation>Aus config.ini; nur lesbar. „Aus dem Internet aktualisieren“ verwendet sie.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 (checked %2)</source>
        <translation>%1 (geprüft %2)</translation>
    </message>
    <message>
        <source>Remove %1? Its kept copy is deleted too.</source>
        <translation>%1 entfernen? Die aufbewahrte Kopie wird ebenfalls gelöscht.</translation>
    </message>
</context>
<context>
    <name>StationListView</name>
    <message>
        <source>No row holds “%1”.</source>
        <translation>Keine Zeile enthält „%1“.</translation>
    </message>
    <message>
        <source>No favourites yet.
Select stations on another page and press Ctrl+A (Add To Favourite).</source>
        <translation>Noch keine Favoriten.
Sender auf einer anderen Seite auswählen und Strg+A drücken (Zu Favoriten hinzufügen).</translation>
    </message>
    <message>
        <source>No stations yet.
Connect the receiver and choose File &gt; Load From Receiver (Ctrl+L),
or add a record with Ctrl+N.</source>
        <translation>Noch keine Sender.
Den Empfänger anschließen und Datei &gt; Vom Empfänger laden wählen (Strg+L),
oder mit Strg+N einen Eintrag hinzufügen.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Illegal file,sync failed</source>
        <translation>Ungültige Datei, Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The number of new station is: %1</source>
        <translation>Anzahl der neuen Sender: %1</translation>
    </message>
    <message>
        <source>No new station</source>
        <translation>Kein neuer Sender</translation>
    </message>
    <message>
        <source>Downloading,Please wait...</source>
        <translation>Wird heruntergeladen, bitte warten…</translation>
    </message>
    <message>
        <source>Download failed,Please check the network</source>
        <translation>Download fehlgeschlagen, bitte das Netzwerk prüfen</translation>
    </message>
    <message>
        <source>Synchronizing,Please wait...</source>
        <translation>Wird aktualisiert, bitte warten…</translation>
    </message>
    <message>
        <source>Sync From Internet: %1 DRM stations</source>
        <translation>Aus dem Internet aktualisiert: %1 DRM-Sender</translation>
    </message>
    <message>
        <source>Download of %1 failed: %2</source>
        <translation>Download von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Download of %1 failed</source>
        <translation>Download von %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TimelinePane</name>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Size on &amp;screen (%1 × %2 pixels)</source>
        <translation>Größe auf dem &amp;Bildschirm (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>&amp;Chosen size:</source>
        <translation>&amp;Gewählte Größe:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Da&amp;y (UTC):</source>
        <translation>Tag (&amp;UTC):</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>&amp;Zoom:</source>
        <translation>Zoo&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Jump to Now</source>
        <translation>Jetzt &amp;zeigen</translation>
    </message>
    <message>
        <source>Export &amp;Picture…</source>
        <translation>Bild e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>The broadcasts of the day shown, 24 hours UTC across, one row per entry. Up and Down choose a row, Left and Right scroll, + and - zoom, Home shows the time now.</source>
        <translation>Die Sendungen des gezeigten Tages, 24 Stunden UTC in der Breite, eine Zeile je Eintrag. Auf und Ab wählen eine Zeile, Links und Rechts verschieben, + und - zoomen, Pos1 zeigt die jetzige Zeit.</translation>
    </message>
    <message>
        <source>No entries to show</source>
        <translation>Keine Einträge zu zeigen</translation>
    </message>
    <message>
        <source>%1 (UTC)</source>
        <translation>%1 (UTC)</translation>
    </message>
    <message>
        <source>Export &amp;Picture…</source>
        <translation>Bild e&amp;xportieren…</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1–%2 UTC</source>
        <translation>%1–%2 UTC</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>Days: %1</source>
        <translation>Tage: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Zielgebiet: %1</translation>
    </message>
</context>
<context>
    <name>TimelineWindow</name>
    <message>
        <source>Timeline of the DRM List</source>
        <translation>Zeitleiste der DRM-Liste</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Can&apos;t find disk,please connect DRM receiver to PC</source>
        <translation>Datenträger nicht gefunden, bitte den DRM-Empfänger an den PC anschließen</translation>
    </message>
    <message>
        <source>Can&apos;t find any file: %1!Please confirm whether the file is exist</source>
        <translation>Datei nicht gefunden: %1!Bitte prüfen, ob die Datei existiert</translation>
    </message>
    <message>
        <source>More than one receiver is connected; choose one of them:
%1</source>
        <translation>Mehr als ein Empfänger ist angeschlossen; einen davon wählen:
%1</translation>
    </message>
</context>
<context>
    <name>Tunebook</name>
    <message>
        <source>Press &apos;Enter&apos; Key To Save Modify</source>
        <translation>Zum Übernehmen der Änderung die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Download failed,Please check the network</source>
        <translation>Download fehlgeschlagen, bitte das Netzwerk prüfen</translation>
    </message>
    <message>
        <source>Illegal file,sync failed</source>
        <translation>Ungültige Datei, Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Start Time Must Smaller Than Stop Time</source>
        <translation>Der Beginn muss vor dem Ende liegen</translation>
    </message>
    <message>
        <source>The line is not UTF-8 text</source>
        <translation>Die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>A quoted field is not closed before the end of the file</source>
        <translation>Ein Feld in Anführungszeichen ist vor dem Dateiende nicht geschlossen</translation>
    </message>
    <message>
        <source>The line holds more fields than the first line names</source>
        <translation>Die Zeile enthält mehr Felder, als die erste Zeile nennt</translation>
    </message>
    <message>
        <source>System: Please input DRM, AM or FM</source>
        <translation>System: Bitte DRM, AM oder FM eingeben</translation>
    </message>
    <message>
        <source>The text holds a line break or control character</source>
        <translation>Der Text enthält einen Zeilenumbruch oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>The text is longer than %1 characters</source>
        <translation>Der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Please input HH:MM, 00:00 to 23:59</source>
        <translation>Bitte HH:MM eingeben, 00:00 bis 23:59</translation>
    </message>
    <message>
        <source>Please input HH:MM, 00:00 to 24:59</source>
        <translation>Bitte HH:MM eingeben, 00:00 bis 24:59</translation>
    </message>
    <message>
        <source>%1 runs over midnight; enter it as two rows (%2-24:00 and 00:00-%3), as Browse Schedule&apos;s split does</source>
        <translation>%1 läuft über Mitternacht; als zwei Zeilen eingeben (%2-24:00 und 00:00-%3), wie es das Teilen in „Sendeplan durchsuchen“ tut</translation>
    </message>
    <message>
        <source>%1 runs over midnight; enter it as %2-24:00</source>
        <translation>%1 läuft über Mitternacht; als %2-24:00 eingeben</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Max number of each list is 256!</source>
        <translation>Jede Liste fasst höchstens 256 Einträge!</translation>
    </message>
    <message>
        <source>Input can&apos;t be empty</source>
        <translation>Die Eingabe darf nicht leer sein</translation>
    </message>
    <message>
        <source>Edit Record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
</context>
<context>
    <name>WorkingCopies</name>
    <message>
        <source>The station lists could not be saved to %1.
%2</source>
        <translation>Die Senderlisten konnten nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The file is not a station list file</source>
        <translation>Die Datei ist keine Senderlisten-Datei</translation>
    </message>
    <message>
        <source>The station list file %1 cannot be read (%2). It is left as it is; the lists start without it.</source>
        <translation>Die Senderlisten-Datei %1 kann nicht gelesen werden (%2). Sie bleibt, wie sie ist; die Listen beginnen ohne sie.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read. Its contents were kept as %2; the lists start without it.</source>
        <translation>Die Senderlisten-Datei %1 konnte nicht gelesen werden. Ihr Inhalt wurde als %2 aufbewahrt; die Listen beginnen ohne sie.</translation>
    </message>
    <message>
        <source>The station list file %1 could not be read, nor kept aside (%2). It is left as it is; the lists start without it.</source>
        <translation>Die Senderlisten-Datei %1 konnte weder gelesen noch beiseitegelegt werden (%2). Sie bleibt, wie sie ist; die Listen beginnen ohne sie.</translation>
    </message>
</context>
<context>
    <name>WorkingCopy</name>
    <message>
        <source>The file is too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
</context>
</TS>
