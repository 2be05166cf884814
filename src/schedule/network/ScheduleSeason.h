#pragma once

#include <QDate>
#include <QString>

// The seasons the shortwave broadcasting schedules are published by: season A
// runs from the last Sunday of March to the day before the last Sunday of
// October, season B from there to the day before the last Sunday of March of
// the next year. A season is named by its letter and the two-digit year in
// which it began: "a26", "b25" (January to March 2026 still belong to b25).
struct ScheduleSeason {
    QChar letter;  // 'a' or 'b'
    int year = 0;  // the year it began, in full

    QString name() const;  // "a26"
    QDate firstDay() const;
    // The first day of the season after it.
    QDate endDay() const;
    friend bool operator==(const ScheduleSeason&, const ScheduleSeason&) = default;
};

// The last Sunday of a month.
QDate LastSundayOf(int year, int month);

// The season a UTC date lies in.
ScheduleSeason SeasonOf(const QDate& utcDate);

// A season named as ScheduleSeason::name() gives it; no letter for anything else.
ScheduleSeason ParseSeason(const QString& name);

// The placeholder an address may hold for the season's name.
inline const QString SeasonPlaceholder = QStringLiteral("{season}");

// The address with every "{season}" replaced by the season's name.
QString AddressForSeason(const QString& address, const ScheduleSeason& season);
