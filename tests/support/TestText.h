#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/StationList.h"

// A QString from a UTF-16 literal, for names such as u"广播".
inline QString q(const char16_t* s) { return QString::fromUtf16(s); }

// The programme names of a list, in order.
inline QStringList Progs(const StationList& list) {
    QStringList out;
    for (const auto& r : list.records()) out << r.cell(Col::PROG);
    return out;
}

// List.ini as written from four empty lists.
inline const QByteArray EmptyListFile(
    " \r\n[Total]\r\ndrmnumber=0\r\namnumber=0\r\nfmnumber=0\r\n"
    "\r\n[qlt update end]\r\n");
