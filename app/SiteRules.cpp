/*
 * Checks sites as typed and as stored, edits the site list by Index, and builds the time and link
 * texts. Both checks share one set of codes, which SiteErrorMessage turns into text. Deleting a
 * site can leave a gap in the Index values, so RenumberStations has to follow before Index equals
 * the list position again.
 */
#include "app/SiteRules.h"

#include "app/Links.h"
#include "astro/Kvelary3Du.h"
#include "kit/rtl/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

bool SiteNameCharAllowed(QChar c) {
    const char16_t u = c.unicode();
    if (u == ' ' || u == '+' || u == '-' || u == '.')
        return true;
    // Explicit ranges, because QChar::isLetter would also accept letters outside this set, such as
    // é.
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
        return true;
    // Å Æ Ø å æ ø
    return u == 197 || u == 198 || u == 216 || u == 229 || u == 230 || u == 248;
}

namespace {
// The shared conversion yields 0 for a text beyond a double's range, so
// "1e999" would pass as latitude 0; such a text is no number a site can hold.
bool siteNumber(const QString& text, double& v) {
    if (!kvl::TryStrToFloat(text, v))
        return false;
    const QByteArray t = text.trimmed().toLatin1();
    const char* b = t.constData();
    const char* end = b + t.size();
    // from_chars takes no leading plus sign, so +59.9 would fail here without this skip.
    if (b != end && *b == '+')
        ++b;
    double check = 0;
    return std::from_chars(b, end, check).ec == std::errc();
}
} // namespace

int CheckSiteEntry(const SiteEntry& e) {
    double lat = 0, lon = 0, alt = 0;
    const bool latOk = siteNumber(e.latitude, lat);
    const bool lonOk = siteNumber(e.longitude, lon);
    const bool altOk = siteNumber(e.altitude, alt);
    // Later checks overwrite earlier ones. With latitude 95, longitude "x" and the rest valid,
    // code becomes 2 and then 6, so the latitude range is what gets reported.
    int code = 0;
    if (!latOk)
        code = 1;
    if (!lonOk)
        code = 2;
    if (!altOk)
        code = 3;
    if (e.name.isEmpty())
        code = 4;
    if (e.name.size() > SiteNameMaxLength)
        code = 5;
    for (QChar c : e.name)
        if (!SiteNameCharAllowed(c)) {
            code = 5;
            break;
        }
    if (latOk && std::fabs(lat) > 90)
        code = 6;
    if (lonOk && std::fabs(lon) > 180)
        code = 7;
    if (altOk && (alt < 0 || alt > 10000))
        code = 8;
    return code;
}

int CheckSiteValues(const Station_rec& s) {
    using std::isfinite;
    int code = 0;
    if (!isfinite(s.latitude))
        code = 1;
    if (!isfinite(s.Longitude))
        code = 2;
    if (!isfinite(s.Altitude) || !isfinite(s.ViewAltitude))
        code = 3;
    // Infinity would also exceed 90; the isfinite test keeps its code at 1 instead of turning it
    // into 6.
    if (isfinite(s.latitude) && std::fabs(s.latitude) > 90)
        code = 6;
    if (isfinite(s.Longitude) && std::fabs(s.Longitude) > 180)
        code = 7;
    if (isfinite(s.Altitude) && (s.Altitude < 0 || s.Altitude > 10000))
        code = 8;
    return code;
}

QString SiteErrorMessage(int code) {
    // The position is the code, so a new message must go in at its code's number.
    static const std::array<const char*, 9> texts = {"",
                                                     "Latitude invalid!",
                                                     "Longitude invalid!",
                                                     "Altitude invalid!",
                                                     "Station is empty!",
                                                     "Invalid name",
                                                     "Latitude error!",
                                                     "Longitude error!",
                                                     "Altitude error!"};
    if (code < 0 || code >= int(texts.size()))
        return QString();
    return QString::fromLatin1(texts[size_t(code)]);
}

TStation FindStationByIndex(int index) {
    for (TStation p = StationList; p; p = p->Next)
        if (p->Index == index)
            return p;
    return nullptr;
}

bool DeleteStationByIndex(int index) {
    // link holds the address of the pointer that leads to the current node, so removing the head
    // updates StationList by the same assignment as for a later node. With duplicate Index values
    // only the first match goes.
    TStation* link = &StationList;
    while (*link && (*link)->Index != index)
        link = &(*link)->Next;
    if (!*link)
        return false;
    TStation gone = *link;
    *link = gone->Next;
    if (Shared.Sites.StationTail == gone)
        Shared.Sites.StationTail = nullptr;
    delete gone;
    return true;
}

void RenumberStations() {
    int i = 1;
    for (TStation p = StationList; p; p = p->Next)
        p->Index = i++;
}

TDateTime SliderInstant(TDateTime ut, double secondOfDay) {
    // The fraction of ut is replaced, not added to: 45000.75 with 21600 seconds gives 45000.25. At
    // 86400 seconds the result is midnight of the next day.
    return std::floor(ut) + secondOfDay / 86400.0;
}

QString HourMinuteText(TDateTime t) {
    const kvl::DateParts p = kvl::DecodeDateTime(t);
    return kvl::TwoDigits(p.hour) + ":" + kvl::TwoDigits(p.minute);
}

QString ReverseGeocodingLink(const QString& host, double latitude, double longitude) {
    return ServiceAddress(host, "/ui/reverse.html") +
           "?format=html&lat=" + kvl::FormatFixed(latitude, 4, 5) +
           "&lon=" + kvl::FormatFixed(longitude, 4, 5) + "&zoom=10";
}
