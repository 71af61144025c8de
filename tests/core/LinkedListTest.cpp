/*
 * Checks the order of CLinkedList and its ownership of payloads allocated with new. Tests fill a
 * list, remove by index or all at once, then read the values back by node links or by range-for.
 * Tracked payloads report their destruction to a counter that lives outside the list, which makes
 * each release visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LinkedList.h"
#include "support/TestNames.h"

namespace {

// Counts its destructions, so a payload freed twice or never shows.
struct Tracked {
    explicit Tracked(int v, int* deaths) : value(v), deaths(deaths) {}
    ~Tracked() { ++*deaths; }
    int value;
    // Must outlive the payload, so tests declare the counter before the list: locals are destroyed
    // in reverse order.
    int* deaths;
};

// Takes GetCount() steps instead of stopping at a null link, so the count and the links must
// agree. Null payloads are not allowed here, since each one is dereferenced.
std::vector<int> Values(const CLinkedList<Tracked>& list) {
    std::vector<int> out;
    CLinkedListNode<Tracked>* node = list.GetHead();
    for (int i = 0; i < list.GetCount(); ++i, node = node->GetNext()) out.push_back(node->GetData()->value);
    return out;
}

// Payload i holds i * 10, so three entries read 0, 10, 20. A failed ASSERT leaves only this
// function, not the test that called it.
void Fill(CLinkedList<Tracked>& list, int n, int* deaths) {
    for (int i = 0; i < n; ++i) ASSERT_EQ(list.Add(new Tracked(i * 10, deaths)), 1);
}

struct RemoveCase {
    const char* name;
    int size;
    int index;
    // What RemoveAt returns, 1 for a removal and 0 for a refused index. It is also the number of
    // payloads freed by that call.
    int result;
    std::vector<int> left;
};

class LinkedListRemoveAt : public ::testing::TestWithParam<RemoveCase> {};

// For "Middle", the list 0, 10, 20 loses index 1: the result is 1, one payload is dead and {0, 20}
// stays. The inner scope then destroys the list, which brings the deaths to 3.
TEST_P(LinkedListRemoveAt, ResultOrderAndRelease) {
    const RemoveCase& c = GetParam();
    int deaths = 0;
    {
        CLinkedList<Tracked> list;
        Fill(list, c.size, &deaths);
        EXPECT_EQ(list.RemoveAt(c.index), c.result);
        EXPECT_EQ(deaths, c.result);
        EXPECT_EQ(list.GetCount(), static_cast<int>(c.left.size()));
        EXPECT_EQ(Values(list), c.left);
    }
    EXPECT_EQ(deaths, c.size);  // the rest goes with the list, each once
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedListRemoveAt,
                         ::testing::Values(RemoveCase{"Middle", 3, 1, 1, {0, 20}},      // middle
                                           RemoveCase{"Head", 3, 0, 1, {10, 20}},     // head
                                           RemoveCase{"Tail", 3, 2, 1, {0, 10}},      // tail
                                           RemoveCase{"OnlyOne", 1, 0, 1, {}},           // only one
                                           RemoveCase{"Empty", 0, 0, 0, {}},           // empty
                                           RemoveCase{"IndexIsTheCount", 3, 3, 0, {0, 10, 20}},  // index == count
                                           RemoveCase{"NegativeIndex", 3, -1, 0, {0, 10, 20}}),
                         harness::ByCaseName());

TEST(LinkedList, AddKeepsOrderAndIndexesFromHead) {
    int deaths = 0;
    CLinkedList<Tracked> list;
    Fill(list, 4, &deaths);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(list.Get(0)->value, 0);
    EXPECT_EQ(list.Get(3)->value, 30);
    EXPECT_EQ(list.Get(4), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
    std::vector<int> ranged;
    // Iteration yields payload pointers, not nodes, and must visit them in the same order as the
    // GetNext walk.
    for (Tracked* t : list) ranged.push_back(t->value);
    EXPECT_EQ(ranged, Values(list));
}

TEST(LinkedList, RemoveAllReleasesEveryPayloadOnce) {
    for (int n : {0, 1, 5}) {
        int deaths = 0;
        CLinkedList<Tracked> list;
        Fill(list, n, &deaths);
        list.RemoveAll();
        EXPECT_EQ(deaths, n);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.GetHead(), nullptr);
        // Still usable afterwards.
        EXPECT_EQ(list.Add(new Tracked(7, &deaths)), 1);
        EXPECT_EQ(list.GetCount(), 1);
        list.RemoveAll();
        // One more than before: the payloads freed by the first RemoveAll are not freed again.
        EXPECT_EQ(deaths, n + 1);
    }
}

TEST(LinkedList, OwnsStringsAndNullPayloads) {
    CLinkedList<std::string> labels;
    EXPECT_EQ(labels.Add(new std::string("slot one")), 1);
    EXPECT_EQ(labels.Add(nullptr), 1);
    EXPECT_EQ(labels.GetCount(), 2);
    EXPECT_EQ(*labels.Get(0), "slot one");
    // Index 1 is the null payload. It counts as an entry and is removed like one.
    EXPECT_EQ(labels.RemoveAt(1), 1);
    EXPECT_EQ(labels.GetCount(), 1);
}

// Appends go after the last node whatever was removed before: the tail,
// the only node, or everything.
TEST(LinkedList, AppendsAfterRemovingTheTail) {
    CLinkedList<int32_t> list;
    auto values = [&] {
        std::vector<int32_t> out;
        for (const int32_t* v : list) out.push_back(*v);
        return out;
    };
    for (int32_t v : {1, 2, 3}) list.Add(new int32_t(v));
    ASSERT_EQ(list.RemoveAt(2), 1);
    list.Add(new int32_t(4));
    EXPECT_EQ(values(), (std::vector<int32_t>{1, 2, 4}));
    // Index 0 each time, because the rest move down: 1, 2 and 4 go in turn, the last as the only
    // node.
    ASSERT_EQ(list.RemoveAt(0), 1);
    ASSERT_EQ(list.RemoveAt(0), 1);
    ASSERT_EQ(list.RemoveAt(0), 1);
    list.Add(new int32_t(5));
    EXPECT_EQ(values(), (std::vector<int32_t>{5}));
    list.RemoveAll();
    list.Add(new int32_t(6));
    list.Add(new int32_t(7));
    EXPECT_EQ(values(), (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(list.GetCount(), 2);
}

}  // namespace
