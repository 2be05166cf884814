/*
 * Turns the schedule's language codes into English names through one fixed table, and into the
 * text shown to the user. A match is exact, letter case included. The text builds on the name
 * lookup and takes an empty name as the sign of an unknown code, so no row may have an empty name.
 */
#include "schedule/shortwave/ShortwaveLanguages.h"

#include <algorithm>
#include <iterator>

namespace {

struct Language {
    const char16_t* code;
    const char* name;
};

// Sorted by code, so a lookup is a binary search.
constexpr Language Languages[] = {
    {u"A", "Arabic"},        {u"AM", "Amharic"},   {u"B", "Brazilian"},   {u"BE", "Bengali"},
    {u"BU", "Bulgarian"},    {u"C", "Chinese"},    {u"CA", "Cantonese"},  {u"CZ", "Czech"},
    {u"D", "German"},        {u"DA", "Danish"},    {u"E", "English"},     {u"F", "French"},
    {u"FA", "Farsi"},        {u"FI", "Finnish"},   {u"GR", "Greek"},      {u"HA", "Hausa"},
    {u"HE", "Hebrew"},       {u"HI", "Hindi"},     {u"HU", "Hungarian"},  {u"I", "Italian"},
    {u"IN", "Indonesian"},   {u"J", "Japanese"},   {u"K", "Korean"},      {u"M", "Mandarin"},
    {u"NL", "Dutch"},        {u"NO", "Norwegian"}, {u"P", "Portuguese"},  {u"PO", "Polish"},
    {u"PS", "Pashto"},       {u"R", "Russian"},    {u"RO", "Romanian"},   {u"S", "Spanish"},
    {u"SEC", "Serbo-Croat"}, {u"SWA", "Swahili"},  {u"SWE", "Swedish"},   {u"T", "Thai"},
    {u"TAM", "Tamil"},       {u"TIB", "Tibetan"},  {u"TU", "Turkish"},    {u"UI", "Uighur"},
    {u"UK", "Ukrainian"},    {u"UR", "Urdu"},      {u"VN", "Vietnamese"},
};

// Compares by character value, a shorter code before a longer one that begins with it: "S", "SEC",
// "SWA". New rows must keep this order, or the search can miss them.
bool codeLess(const Language& a, QStringView code) { return QStringView(a.code) < code; }

}  // namespace

QLatin1StringView ShortwaveLanguageName(QStringView code) {
    const auto it = std::lower_bound(std::begin(Languages), std::end(Languages), code, codeLess);
    // The search stops at the first code not below the one asked for, which may be a neighbour:
    // "G" lands on "GR", so equality is tested too.
    if (it == std::end(Languages) || QStringView(it->code) != code) return {};
    return QLatin1StringView(it->name);
}

QString ShortwaveLanguageText(QStringView code) {
    const QLatin1StringView name = ShortwaveLanguageName(code);
    if (name.isEmpty()) return code.toString();
    return code.toString() + QStringLiteral(" (") + name + u')';
}
