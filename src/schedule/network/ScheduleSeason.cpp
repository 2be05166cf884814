/*
 * Works out season names and dates from the last Sundays of March and October, and turns names
 * back into seasons.
 */
#include "schedule/network/ScheduleSeason.h"

QString ScheduleSeason::name() const {
    return QStringLiteral("%1%2").arg(letter).arg(year % 100, 2, 10, QLatin1Char('0'));
}

QDate ScheduleSeason::firstDay() const {
    return LastSundayOf(year, letter == QLatin1Char('a') ? 3 : 10);
}

QDate ScheduleSeason::endDay() const {
    return letter == QLatin1Char('a') ? LastSundayOf(year, 10) : LastSundayOf(year + 1, 3);
}

QDate LastSundayOf(int year, int month) {
    // Stepping back dayOfWeek % 7 days leaves a Sunday where it is (7 % 7 = 0). March 2026 ends on
    // Tuesday the 31st, so 2 days back gives the 29th.
    const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
    // dayOfWeek: Monday 1 .. Sunday 7.
    return last.addDays(-(last.dayOfWeek() % 7));
}

ScheduleSeason SeasonOf(const QDate& utcDate) {
    const int year = utcDate.year();
    // The first weeks of a year belong to the season b begun the autumn before: 28 March 2026
    // gives b25, the 29th a26.
    if (utcDate < LastSundayOf(year, 3)) return {QLatin1Char('b'), year - 1};
    if (utcDate < LastSundayOf(year, 10)) return {QLatin1Char('a'), year};
    return {QLatin1Char('b'), year};
}

ScheduleSeason ParseSeason(const QString& name) {
    if (name.size() != 3 || (name[0] != QLatin1Char('a') && name[0] != QLatin1Char('b')) ||
        !name[1].isDigit() || !name[2].isDigit())
        return {};
    // Two digits name a year of this century, as the publishers' files do.
    return {name[0], 2000 + name.mid(1).toInt()};
}

QString AddressForSeason(const QString& address, const ScheduleSeason& season) {
    QString out = address;
    return out.replace(SeasonPlaceholder, season.name());
}
