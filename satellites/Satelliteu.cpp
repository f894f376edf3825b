#include "satellites/Satelliteu.h"

#include "globe/GlobeMath.h"
#include "kit/rtl/LinkedList.h"
#include "kit/rtl/NumberFormat.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace kvl;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;
constexpr double kMinutesPerRadian = 229.1831180523293; // 1440 / 2pi
constexpr double kFlattening = 0.0033528106647474805;   // WGS-84
constexpr double kJulianDay1949 = 2433281.5;            // sgp4init counts from here

// The characters of a 1-based column range, as the element lines lay them out.
QString field(const QString& line, int column, int count) {
    return line.mid(column - 1, count);
}

// A field the propagator needs must be a whole number as written: a blank or
// garbled field would otherwise read as 0 and give a satellite that seems real.
bool number(const QString& line, int column, int count, double& out) {
    return TryStrToFloat(field(line, column, count), out);
}

// "mmmmm-e" fields: an implied leading decimal point and a power of ten.
bool exponentField(const QString& line, int column, double& out) {
    double mantissa = 0, exponent = 0;
    if (!number(line, column, 6, mantissa) || !number(line, column + 6, 2, exponent))
        return false;
    out = mantissa / 100000.0 * power(10.0, exponent);
    return true;
}

} // namespace

QString FormatIntlDesignator(const QString& s) {
    const int yy = int(StrToIntLenient(s.left(2)));
    const QString rest = s.mid(2, 7);
    QString text;
    if (yy < 57 || yy >= 100)
        text = QString::number(2000 + yy) + "-" + rest;
    else
        text = "19" + s.left(2) + "-" + rest;
    return text.trimmed();
}

void ReadTleRecord(const QString& name, const QString& line1In, const QString& line2In,
                   Satellites_rec& rec) {
    const QString line1 = line1In.left(kTleLineColumns);
    const QString line2 = line2In.left(kTleLineColumns);
    rec.Name = name;
    rec.INTCODE = FormatIntlDesignator(field(line1, 10, 9));
    rec.SatRec = ElSetRec();
    rec.Carried = {};
    rec.Unusable.clear();

    double satnum = 0, yy = 0, days = 0, ndot = 0, nddot = 0, bstar = 0;
    double incl = 0, node = 0, ecc = 0, argp = 0, mo = 0, revs = 0;
    const bool readable = number(line1, 2, 6, satnum) && satnum == std::trunc(satnum) &&
                          std::fabs(satnum) < 1e9 && number(line1, 19, 2, yy) &&
                          yy == std::trunc(yy) && yy >= 0 && number(line1, 21, 12, days) &&
                          days >= 0 && days < 367 && number(line1, 34, 10, ndot) &&
                          exponentField(line1, 45, nddot) && exponentField(line1, 54, bstar) &&
                          number(line2, 9, 8, incl) && number(line2, 18, 8, node) &&
                          number(line2, 27, 7, ecc) && ecc >= 0 && number(line2, 35, 8, argp) &&
                          number(line2, 44, 8, mo) && number(line2, 53, 11, revs);
    if (satnum == std::trunc(satnum) && std::fabs(satnum) < 1e9)
        rec.NORADID = std::int32_t(satnum);
    if (!readable) {
        rec.Unusable = QStringLiteral("Elements unreadable");
        return;
    }
    ecc /= 10000000.0;
    const double no = revs / kMinutesPerRadian;
    // The propagator has no meaningful answer for an open orbit or no motion.
    if (!(ecc < 1.0)) {
        rec.Unusable = QStringLiteral("Eccentricity 1 or more");
        return;
    }
    if (!(no > 0.0)) {
        rec.Unusable = QStringLiteral("No mean motion");
        return;
    }

    ElSetRec& r = rec.SatRec;
    r.SatNum = rec.NORADID;
    r.EpochYr = std::uint8_t(yy);
    r.EpochDays = days;
    r.NDot = ndot;
    r.NDDot = nddot;
    r.BStar = bstar;
    r.Inclo = incl * kDeg;
    r.nodeo = node * kDeg;
    r.Ecco = ecc;
    r.Argpo = argp * kDeg;
    r.Mo = mo * kDeg;
    r.No = no;

    double tumin, mu, radius, xke, j2, j3, j4, j3oj2;
    getgravconst(2, tumin, mu, radius, xke, j2, j3, j4, j3oj2);
    r.a = power(r.No * tumin, -2.0 / 3.0);
    if (std::fabs(r.Ecco - 1.0) > 0.000001) {
        r.Altp = r.a * (1.0 - r.Ecco) - 1.0;
        r.Alta = r.a * (1.0 + r.Ecco) - 1.0;
    } else {
        r.Alta = 999999.9;
        if (r.No * r.No != 0)
            r.Altp = 2.0 * power(4.0 / (r.No * r.No), 1.0 / 3.0);
    }

    const int year = yy > 56 ? 1900 + int(yy) : 2000 + int(yy);
    int mon, day, hr, minute;
    double sec;
    days2mdhms(year, r.EpochDays, mon, day, hr, minute, sec);
    r.JDSatEpoch = jday(year, mon, day, hr, minute, sec);

    sgp4init(2, r.SatNum, r.JDSatEpoch - kJulianDay1949, r.BStar, r.Ecco, r.Argpo, r.Inclo, r.Mo,
             r.No, r.nodeo, r);
    rec.Period = 2.0 * kPi / r.No;
}

int TleChecksum(const QString& line) {
    int sum = 0;
    for (int i = 0; i < kTleLineColumns && i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.isDigit() && c.unicode() < 128)
            sum += c.unicode() - '0';
        else if (c == '-')
            sum += 1;
    }
    return sum % 10;
}

namespace {

bool wellFormedLine(const QString& line, QChar number) {
    if (line.size() < kTleLineColumns + 1 || line[0] != number || line[1] != ' ')
        return false;
    const QChar check = line[kTleLineColumns];
    return check.isDigit() && check.unicode() < 128 && check.unicode() - '0' == TleChecksum(line);
}

} // namespace

bool HoldsElementSet(const QStringList& lines) {
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& l1 = lines[i];
        const QString& l2 = lines[i + 1];
        if (wellFormedLine(l1, '1') && wellFormedLine(l2, '2') && l1.mid(2, 5) == l2.mid(2, 5))
            return true;
    }
    return false;
}

TSatellites AppendSatellite(TSatellites rec) {
    return AppendLinkedList(SatelliteList, SatelliteTail, rec);
}

void FreeSatelliteRecords() {
    FreeLinkedList(SatelliteList);
    SatelliteTail = nullptr;
}

int CountTrackedSatellites() {
    int n = 0;
    for (TSatellites p = SatelliteList; p; p = p->Next)
        n += p->IsTracked ? 1 : 0;
    return n;
}

TSatellites SatelliteByIndex(int index) {
    for (TSatellites p = SatelliteList; p; p = p->Next)
        if (p->index == index)
            return p;
    return nullptr;
}

double JulianDateWholeSeconds(TDateTime ut) {
    const DateParts d = DecodeDateTime(ut);
    return jday(d.year, d.month, d.day, d.hour, d.minute, double(d.second));
}

SubPoint EarthFixedSubPoint(const SgpVector& r, double g) {
    return EarthFixedSubPoint(r, std::cos(g), std::sin(g));
}

SubPoint EarthFixedSubPoint(const SgpVector& r, double cosG, double sinG) {
    const double x = r[0] * cosG + r[1] * sinG;
    const double y = -r[0] * sinG + r[1] * cosG;
    const double z = r[2];
    SubPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.distance = std::sqrt(x * x + y * y + z * z);
    p.latitude = (kPi / 2 - ACos(z / p.distance)) / kDeg;
    p.longitude = std::atan2(y, x) / kDeg;
    return p;
}

namespace {

// What sgp4 writes into the record it is given: the time and code of the call
// and, for a deep-space object only, the terms it derives afresh from each
// call's inclination and the resonance integrator. Putting these few back is
// what keeps the stored record as sgp4init left it; copying the whole record
// on every call of the per-tick update cost more than the rest of the update.
class LentRecord {
public:
    LentRecord(ElSetRec& r, const ResonanceStep& carried)
        : r_(r), T_(r.T), Error_(r.Error), deep_(r.Method == u'd') {
        if (!deep_)
            return;
        Aycof_ = r.Aycof;
        Xlcof_ = r.Xlcof;
        CON41_ = r.CON41;
        X1mth2_ = r.X1mth2;
        X7thm1_ = r.X7thm1;
        integrator_ = {r.Atime, r.Xli, r.Xni};
        r.Atime = carried.Atime;
        r.Xli = carried.Xli;
        r.Xni = carried.Xni;
    }
    LentRecord(const LentRecord&) = delete;
    LentRecord& operator=(const LentRecord&) = delete;

    // Where the integrator ended; a near-earth call leaves it as it was.
    void takeIntegrator(ResonanceStep& carried) const {
        if (deep_)
            carried = {r_.Atime, r_.Xli, r_.Xni};
    }

    ~LentRecord() {
        r_.T = T_;
        r_.Error = Error_;
        if (!deep_)
            return;
        r_.Aycof = Aycof_;
        r_.Xlcof = Xlcof_;
        r_.CON41 = CON41_;
        r_.X1mth2 = X1mth2_;
        r_.X7thm1 = X7thm1_;
        r_.Atime = integrator_.Atime;
        r_.Xli = integrator_.Xli;
        r_.Xni = integrator_.Xni;
    }

private:
    ElSetRec& r_;
    double T_;
    std::int32_t Error_;
    bool deep_;
    double Aycof_ = 0, Xlcof_ = 0, CON41_ = 0, X1mth2_ = 0, X7thm1_ = 0;
    ResonanceStep integrator_;
};

} // namespace

bool PropagateCarried(ElSetRec& stored, ResonanceStep& carried, double tsince, SgpVector& r,
                      SgpVector& v) {
    if (!(std::fabs(tsince) <= kMaxMinutesFromEpoch)) {
        r.fill(std::numeric_limits<double>::quiet_NaN());
        v = r;
        return false;
    }
    const LentRecord lent(stored, carried);
    const bool ok = sgp4(2, stored, tsince, r, v);
    lent.takeIntegrator(carried);
    return ok;
}

UpdateMoment UpdateMomentOf(TDateTime ut, double latitude, double longitude,
                            double altitudeMetres) {
    UpdateMoment m;
    m.jd = JulianDateWholeSeconds(ut);
    m.g = gstime(m.jd);
    m.cosG = std::cos(m.g);
    m.sinG = std::sin(m.g);
    // The observer on the ellipsoid, in the same rotating frame as r.
    const double phi = latitude * kDeg;
    const double h = altitudeMetres / 1000.0;
    m.sinPhi = std::sin(phi);
    m.cosPhi = std::cos(phi);
    const double ce =
        1.0 / std::sqrt(1.0 + kFlattening * (kFlattening - 2.0) * m.sinPhi * m.sinPhi);
    const double se = (1.0 - kFlattening) * (1.0 - kFlattening) * ce;
    const double theta = FloatMod(m.g + longitude * kDeg, 2.0 * kPi);
    m.sinTheta = std::sin(theta);
    m.cosTheta = std::cos(theta);
    m.R[0] = (kEarthRadiusKm + h) * ce * m.cosPhi * m.cosTheta;
    m.R[1] = (kEarthRadiusKm + h) * ce * m.cosPhi * m.sinTheta;
    m.R[2] = (kEarthRadiusKm + h) * se * m.sinPhi;
    return m;
}

void PropagateSatellite(Satellites_rec& s, TDateTime ut, double latitude, double longitude,
                        double altitudeMetres) {
    PropagateSatellite(s, UpdateMomentOf(ut, latitude, longitude, altitudeMetres));
}

void PropagateSatellite(Satellites_rec& s, const UpdateMoment& m, SubPoint* where) {
    if (!s.Unusable.isEmpty())
        return;
    const double tsince = (m.jd - s.SatRec.JDSatEpoch) * 1440.0;
    if (!(std::fabs(tsince) <= kMaxMinutesFromEpoch)) {
        s.Altitude = s.Velocity = s.Elevation = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    SgpVector r{}, v{};
    PropagateCarried(s.SatRec, s.Carried, tsince, r, v);
    s.Velocity = v[3];

    const double sinPhi = m.sinPhi, cosPhi = m.cosPhi;
    const double sinT = m.sinTheta, cosT = m.cosTheta;
    const double* R = m.R;
    const double rho[3] = {r[0] - R[0], r[1] - R[1], r[2] - R[2]};
    const double range = std::sqrt(rho[0] * rho[0] + rho[1] * rho[1] + rho[2] * rho[2]);
    const double south = sinPhi * cosT * rho[0] + sinPhi * sinT * rho[1] - cosPhi * rho[2];
    const double east = -sinT * rho[0] + cosT * rho[1];
    const double up = cosPhi * cosT * rho[0] + cosPhi * sinT * rho[1] + sinPhi * rho[2];
    const double el = ASin(up / range) / kDeg;
    // Straight south or north has no defined azimuth from this formula; the
    // last one stands.
    if (range != 0 && south != 0) {
        double az = std::atan(-east / south) / kDeg;
        if (south > 0)
            az += 180;
        if (az < 0)
            az += 360;
        s.Azimuth = az;
        s.Elevation = el;
    }

    const SubPoint p = EarthFixedSubPoint(r, m.cosG, m.sinG);
    if (where)
        *where = p;
    const double phi1 = s.Latitude * kDeg;
    // The new latitude's sine and cosine straight from the position.
    const double sinPhi2 = p.z / p.distance;
    const double cosPhi2 = std::sqrt(p.x * p.x + p.y * p.y) / p.distance;
    const double dl = (p.longitude - s.Longitude) * kDeg;
    const double by = std::sin(dl) * cosPhi2;
    const double bx = std::cos(phi1) * sinPhi2 - std::sin(phi1) * cosPhi2 * std::cos(dl);
    // Standing still (a frozen time) keeps the last direction.
    if (by != 0 && bx != 0) {
        double b = WrapToPi(std::atan2(by, bx)) / kDeg;
        if (b < 0)
            b += 360;
        s.Bearing = b;
    }
    s.Altitude = p.distance - kEarthRadiusKm;
    s.Latitude = p.latitude;
    s.Longitude = p.longitude;
}

GroundTrackNode* BuildGroundTrack(const Satellites_rec& s, TDateTime t, double k) {
    if (!(s.Period > 0) || !std::isfinite(s.Period) || !std::isfinite(t))
        return nullptr;
    const int n = int(std::min<double>(RoundHalfEven(s.Period / 2.0), kGroundTrackMaxHalfMinutes));
    const double first = (JulianDateWholeSeconds(t - n / 1440.0) - s.SatRec.JDSatEpoch) * 1440.0;
    const double last = (JulianDateWholeSeconds(t + n / 1440.0) - s.SatRec.JDSatEpoch) * 1440.0;
    if (!(std::fabs(first) <= kMaxMinutesFromEpoch && std::fabs(last) <= kMaxMinutesFromEpoch))
        return nullptr;

    std::vector<GroundTrackNode*> nodes(size_t(2 * n + 1));
    std::vector<double> jds(nodes.size());
    const TDateTime end = t + n / 1440.0;
    for (int i = -n, c = 0; i <= n; ++i, ++c) {
        auto* node = new GroundTrackNode;
        node->Time = t + i / 1440.0;
        node->EndTime = end;
        node->Fade = n > 0 ? 0.8 / (2.0 * n) * c + 0.2 : 1.0;
        jds[size_t(c)] = JulianDateWholeSeconds(node->Time);
        if (c > 0)
            nodes[size_t(c - 1)]->Next = node;
        nodes[size_t(c)] = node;
    }

    // One copy lent to every node's call; the stored record stays untouched.
    ElSetRec rec = s.SatRec;
    const auto place = [&](size_t c, ResonanceStep& carried) {
        GroundTrackNode* node = nodes[c];
        SgpVector r{}, v{};
        PropagateCarried(rec, carried, (jds[c] - s.SatRec.JDSatEpoch) * 1440.0, r, v);
        const SubPoint p = EarthFixedSubPoint(r, gstime(jds[c]));
        node->Latitude = p.latitude;
        node->Longitude = p.longitude;
        node->Altitude = p.distance - kEarthRadiusKm;
        SphericalToScene(p.latitude, p.longitude, (node->Altitude + kEarthRadiusKm) * k, node->X,
                         node->Y, node->Z);
    };
    // The first node at or after the epoch; those before it go backwards.
    size_t split = 0;
    while (split < nodes.size() && jds[split] < s.SatRec.JDSatEpoch)
        ++split;
    // The last tick's integrator is where each side starts when it lies on its
    // way; otherwise that side walks from epoch.
    ResonanceStep after = s.Carried, before = s.Carried;
    for (size_t c = split; c < nodes.size(); ++c)
        place(c, after);
    for (size_t c = split; c-- > 0;)
        place(c, before);
    return nodes.front();
}

void FreeGroundTrackNodes(GroundTrackNode*& head) {
    FreeLinkedList(head);
}

void SphericalToScene(double latitude, double longitude, double radius, double& x, double& y,
                      double& z) {
    LatLonToXYZ(latitude, longitude, radius, x, y, z);
}

TPoint2F ScalePoint(TPoint2F p, double factor) {
    return {float(p.X * factor), float(p.Y * factor)};
}

std::array<TPoint2F, 15> SatelliteMarkOutline() {
    std::array<TPoint2F, 15> p{{{-1, -2},
                                {-1, 2},
                                {1, 2},
                                {1, -2},
                                {-0.5f, -3},
                                {0.5f, -3},
                                {0, -12},
                                {2, -1},
                                {2, 1},
                                {5, 1},
                                {5, -1},
                                {-2, 1},
                                {-2, -1},
                                {-5, -1},
                                {-5, 1}}};
    ScalePolygon(p, 0.002);
    return p;
}

const std::array<std::uint32_t, 21> kSatelliteMarkIndices = {1,  2,  3, 3, 0,  1,  4,  5,  6,  8, 9,
                                                             10, 10, 7, 8, 12, 13, 14, 14, 11, 12};

double WrapToPi(double a) {
    if (a < -kPi)
        return a + 2 * kPi;
    if (a > kPi)
        return a - 2 * kPi;
    return a;
}

double ATan2Swapped(double x, double y) {
    return std::atan2(y, x);
}

double ASin(double x) {
    if (x == 0)
        return 0;
    if (x == 1)
        return kPi / 2;
    if (x == -1)
        return -kPi / 2;
    return std::atan2(x / std::sqrt(1 - x * x), 1.0);
}

double ACos(double x) {
    if (x == 0)
        return kPi / 2;
    if (x == 1)
        return 0;
    if (x == -1)
        return kPi;
    return std::atan2(1.0, x / std::sqrt(1 - x * x));
}
