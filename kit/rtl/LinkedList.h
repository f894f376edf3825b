#pragma once
// The program keeps its records in singly linked lists of nodes made with new,
// each with a Next pointer; these are the walks every such list needs.

namespace kit {

// Deletes every node from head on; head is null before the first delete, so
// nothing can reach a node while it goes.
template <typename Node> void FreeLinkedList(Node*& head) {
    Node* p = head;
    head = nullptr;
    while (p) {
        Node* next = p->Next;
        delete p;
        p = next;
    }
}

// Puts node at the tail (its Next cleared) in constant time, given the list's
// last node as the previous call left it; returns it. A null head starts the
// list afresh (tail is reset with it), and a tail that is no longer the last
// node (a node was appended without it) is walked forward first.
template <typename Node> Node* AppendLinkedList(Node*& head, Node*& tail, Node* node) {
    node->Next = nullptr;
    if (!head) {
        head = node;
    } else {
        if (!tail)
            tail = head;
        while (tail->Next)
            tail = tail->Next;
        tail->Next = node;
    }
    tail = node;
    return node;
}

// Number of nodes from head on.
template <typename Node> int CountLinkedList(const Node* head) {
    int n = 0;
    for (; head; head = head->Next)
        ++n;
    return n;
}

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
