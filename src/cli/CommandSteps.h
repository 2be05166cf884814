#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QDateTime>
#include <optional>

#include "cli/CliRun.h"
#include "cli/ListOutput.h"

class StationBook;
struct KeptSchedule;

// Each command's options and its run, one file per group of commands:
// ListFileSteps.cpp (show, export, import, check, backups, restore),
// ReceiverSteps.cpp (receiver, load, save, diff), ScheduleSteps.cpp (sync,
// on-air, calendar), SourceSteps.cpp (sources, fetch).
void DeclareNothing(QCommandLineParser& parser);
void DeclareShow(QCommandLineParser& parser);
void DeclareExport(QCommandLineParser& parser);
void DeclareImport(QCommandLineParser& parser);
void DeclareCheck(QCommandLineParser& parser);
void DeclareSync(QCommandLineParser& parser);
void DeclareOnAir(QCommandLineParser& parser);
void DeclareSources(QCommandLineParser& parser);
void DeclareFetch(QCommandLineParser& parser);
void DeclareCalendar(QCommandLineParser& parser);
void DeclareBackups(QCommandLineParser& parser);
void DeclareRestore(QCommandLineParser& parser);
void DeclareReceiverChoice(QCommandLineParser& parser);
void DeclareSave(QCommandLineParser& parser);
void DeclareDiff(QCommandLineParser& parser);

CliStatus RunShow(CliRun& run);
CliStatus RunExport(CliRun& run);
CliStatus RunImport(CliRun& run);
CliStatus RunCheck(CliRun& run);
CliStatus RunReceiver(CliRun& run);
CliStatus RunLoad(CliRun& run);
CliStatus RunSave(CliRun& run);
CliStatus RunDiff(CliRun& run);
CliStatus RunSync(CliRun& run);
CliStatus RunOnAir(CliRun& run);
CliStatus RunSources(CliRun& run);
CliStatus RunFetch(CliRun& run);
CliStatus RunCalendar(CliRun& run);
CliStatus RunBackups(CliRun& run);
CliStatus RunRestore(CliRun& run);

// Shared by the steps.
// The --format option (table, csv or json; table when not given).
QCommandLineOption FormatOption();
std::optional<OutputFormat> ChosenFormat(const CliRun& run);
// The working copies' lists, read without changing a file; false after saying
// why one could not be read.
bool ReadLists(const CliRun& run, StationBook& book);
// Makes a folder and the folders above it that are missing; the reason when
// it could not be made.
std::optional<QString> MakeFolder(const QString& path);
// Results on standard output, as bytes.
void WriteOut(const CliRun& run, const QByteArray& bytes);

// The time the season of a source's address follows: now, or TUNEBOOK_TEST_UTC
// as the window reads it.
QDateTime SourcesClock();
// The kept copy of the source of that name, its name and age said on standard
// error (and that its season ended); none after saying why.
std::optional<KeptSchedule> KeptScheduleNamed(const CliRun& run, const QString& name);
