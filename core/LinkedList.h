#pragma once

#include <new>

// The game's one container: a singly linked, owning list. Payloads are
// deleted through their real type when their node goes.
template <class T>
class CLinkedListNode {
public:
    CLinkedListNode() = default;
    ~CLinkedListNode() {
        delete data;
        data = nullptr;
    }
    CLinkedListNode(const CLinkedListNode&) = delete;
    CLinkedListNode& operator=(const CLinkedListNode&) = delete;

    CLinkedListNode* GetNext() const { return next; }
    T* GetData() const { return data; }
    void SetNext(CLinkedListNode* node) { next = node; }
    void SetData(T* payload) { data = payload; }

private:
    CLinkedListNode* next = nullptr;
    T* data = nullptr;
};

template <class T>
class CLinkedList {
public:
    using Node = CLinkedListNode<T>;

    CLinkedList() = default;
    ~CLinkedList() { RemoveAll(); }
    CLinkedList(const CLinkedList&) = delete;
    CLinkedList& operator=(const CLinkedList&) = delete;

    int GetCount() const { return count; }
    Node* GetHead() const { return head; }

    // Appends at the tail. 0 when no node can be had: the payload then still
    // belongs to the caller. The tail is kept, so reading n entries from a
    // file is n steps, not n * n / 2.
    int Add(T* payload) {
        Node* node = new (std::nothrow) Node;
        if (node == nullptr) return 0;
        node->SetData(payload);
        if (head == nullptr)
            head = node;
        else
            tail->SetNext(node);
        tail = node;
        ++count;
        return 1;
    }

    // Removes the node at index (0 = head) and deletes its payload.
    int RemoveAt(int index) {
        if (head == nullptr || index < 0) return 0;
        if (index == 0) {
            Node* old = head;
            head = old->GetNext();
            if (head == nullptr) tail = nullptr;
            delete old;
            --count;
            return 1;
        }
        Node* prev = head;
        Node* node = head->GetNext();
        for (int i = 1; node != nullptr; ++i) {
            if (i == index) {
                prev->SetNext(node->GetNext());
                if (node == tail) tail = prev;
                delete node;
                --count;
                return 1;
            }
            prev = node;
            node = node->GetNext();
        }
        return 0;
    }

    void RemoveAll() {
        while (count > 0) RemoveAt(0);
    }

    // The payload at index, walking from the head; null when out of range.
    T* Get(int index) const {
        if (index < 0) return nullptr;
        Node* node = head;
        for (int i = 0; node != nullptr; ++i, node = node->GetNext())
            if (i == index) return node->GetData();
        return nullptr;
    }

    class Iterator {
    public:
        explicit Iterator(Node* n) : node(n) {}
        T* operator*() const { return node->GetData(); }
        Iterator& operator++() {
            node = node->GetNext();
            return *this;
        }
        bool operator!=(const Iterator& o) const { return node != o.node; }

    private:
        Node* node;
    };
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(nullptr); }

private:
    Node* head = nullptr;
    Node* tail = nullptr;
    int count = 0;
};
