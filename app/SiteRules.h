#pragma once
// The parts of the site editor and of the time choice that need no window:
// which characters a site name may hold, the check of an entry and its
// messages, lookups and removal in the site list by its Index field, and the
// instant a time slider picks.

#include "app/SharedState.h"

#include <QString>

// Blank, "+", "-", ".", the digits, A-Z, a-z and the Norwegian and Danish
// letters Å Æ Ø å æ ø. Nothing above code point 255: the names end up in a file
// written in the ANSI code page, and later in file names.
bool SiteNameCharAllowed(QChar c);

// The longest name the editor takes: a few hundred characters is more than
// any place name, and far longer ones make every draw of the list slow. A
// longer name read from the site file is kept as it is.
constexpr int SiteNameMaxLength = 256;

// An entry as the editor holds it: the texts of the three number boxes and the
// text of the selected site box item.
struct SiteEntry {
    QString latitude, longitude, altitude, name;
};

// 0 for a valid entry, else the code of the last failing check in this order:
// 1, 2, 3 the latitude, longitude, altitude text is not a number (one beyond a
// double counts as none); 4 the name is empty; 5 a name character is not
// allowed or the name is longer than SiteNameMaxLength; 6 |latitude| > 90; 7 |longitude| > 180; 8
// altitude below 0 or above 10000 metres. A text that is not a number has no value, so it fails
// only its own number check, never a range check.
int CheckSiteEntry(const SiteEntry& entry);
// The same codes for a site's stored numbers, as the site file gave them: 1,
// 2, 3 the latitude, longitude, altitude (or view altitude) is not a finite
// number; 6, 7, 8 the ranges above. A site with a code is never used for a
// computation.
int CheckSiteValues(const Station_rec& site);
// The message of a check code; empty for 0 and unknown codes.
QString SiteErrorMessage(int code);

// The site whose Index field is index, or nullptr.
TStation FindStationByIndex(int index);
// Unlinks and frees the site whose Index field is index; false when none has it.
// The others keep their Index until the list is renumbered.
bool DeleteStationByIndex(int index);
// Gives every site its 1-based position as Index.
void RenumberStations();

// The instant a time slider picks: the whole day of ut plus secondOfDay seconds.
TDateTime SliderInstant(TDateTime ut, double secondOfDay);
// "hh:mm" of an instant.
QString HourMinuteText(TDateTime t);
// The reverse-geocoding page of a place on the service's host.
QString ReverseGeocodingLink(const QString& host, double latitude, double longitude);
