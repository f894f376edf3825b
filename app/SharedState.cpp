#include "app/SharedState.h"

#include "kit/rtl/LinkedList.h"

const std::array<QString, 12> MonthNames = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

// The marker outline of the SKY view, a cross with pointed arms.
const std::array<QPointF, 24> CrossPolygon = {
    QPointF(4, 8),   QPointF(4, 1),   QPointF(8, 1),    QPointF(8, 4),   QPointF(24, 4),
    QPointF(24, -4), QPointF(8, -4),  QPointF(8, -1),   QPointF(4, -1),  QPointF(4, -8),
    QPointF(1, -8),  QPointF(0, -24), QPointF(-1, -8),  QPointF(-4, -8), QPointF(-4, -1),
    QPointF(-8, -1), QPointF(-8, -4), QPointF(-24, -4), QPointF(-24, 4), QPointF(-8, 4),
    QPointF(-8, 1),  QPointF(-4, 1),  QPointF(-4, 8),   QPointF(4, 8)};

TStation AppendStation(const Station_rec& site) {
    auto* node = new Station_rec(site);
    node->Next = nullptr;
    TStation& tail = Shared.Sites.StationTail;
    if (!StationList) {
        StationList = node;
    } else {
        if (!tail)
            tail = StationList;
        while (tail->Next)
            tail = tail->Next;
        tail->Next = node;
    }
    tail = node;
    return node;
}

QStringList AppendStations(const std::vector<Station_rec>& sites) {
    QStringList names;
    names.reserve(qsizetype(sites.size()));
    for (const Station_rec& s : sites) {
        AppendStation(s);
        names << s.Name;
    }
    return names;
}

int StationCount() {
    return kvl::CountLinkedList(StationList);
}

TStation StationAt(int index) {
    int i = 1;
    for (TStation p = StationList; p; p = p->Next, ++i)
        if (i == index)
            return p;
    return nullptr;
}

void FreeStations() {
    Shared.Sites.StationTail = nullptr;
    kvl::FreeLinkedList(StationList);
}

void ResetSharedState() {
    FreeStations();
    Shared = SharedStateRecord{};
}
