#pragma once

#include <QByteArray>
#include <QString>

// The Windows ANSI code page that stands for a POSIX locale name such as
// "de_DE.UTF-8", "sr_RS@latin" or "C": chosen by language (and territory for
// Chinese); 1252 for every language without its own page.
int AnsiCodePageForLocale(const QString& localeName);

// The code page of the user's character-type locale (LC_ALL, LC_CTYPE, LANG).
int SystemAnsiCodePage();

// Decodes bytes from a Windows code page; undecodable bytes become U+FFFD. An
// unknown code page decodes as 1252.
QString DecodeAnsiText(const QByteArray& bytes, int codePage);
