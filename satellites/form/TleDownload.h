#pragma once
// One element-set download from the provider into "Satellites.txt": the
// reachability check of the provider's root, the query, and the replacement of
// the file. Runs on a worker (it blocks in the HTTP client) and touches nothing
// but the file.

#include <QString>

struct TleDownloadInput {
    QString fileName;     // the full name of "Satellites.txt"
    QString providerRoot; // "https://host" or "http://127.0.0.1:port", no path
    QString queryUrl;     // the whole query address, taken when the download starts
    QString userAgent;
    int connectTimeoutMs = 5000;
    int responseTimeoutMs = 15000;
};

enum class TleDownloadOutcome {
    Saved = 0,       // the body held element sets and replaced the file
    QueryFailed = 1, // no answer, an error status, or a body without an element set
    Unreachable = 4, // the provider's root answered 400 or more, or not at all
    WriteFailed = 5, // the file could not be replaced; the old one stands
};

// A provider answers a query with a few kilobytes; a body near this bound is
// not an element-set file.
inline constexpr qint64 kTleMaxBodyBytes = 4 * 1024 * 1024;

// The file is replaced (atomically) only by a body that holds at least one
// well-formed element set: an error page or a notice never replaces the
// user's sets.
TleDownloadOutcome RunTleDownload(const TleDownloadInput& in);
