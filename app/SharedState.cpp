/*
 * Keeps the site list, whose head and tail both live in the Shared record, and resets that record.
 * Appending goes through the stored tail, while counting and lookup start at the head.
 */
#include "app/SharedState.h"

#include "kit/rtl/LinkedList.h"

const std::array<QString, 12> MonthNames = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};

TStation AppendStation(const Station_rec& site) {
    return kvl::AppendLinkedList(StationList, Shared.Sites.StationTail, new Station_rec(site));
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
    // Must come first: the assignment below overwrites the list head, and the nodes would then be
    // unreachable.
    FreeStations();
    Shared = SharedStateRecord{};
}
