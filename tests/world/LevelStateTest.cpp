/*
 * Checks how a room looks up actors, keeps the list of carried items, fires linked actors and lets
 * go of a level. The tests call methods of the fixture's game object g directly, without running a
 * frame. Actors are added first, because their place in the room's list is the number others refer
 * to them by. Lookups count rooms and actors from 0, while links count both from 1.
 */
#include <gtest/gtest.h>

#include "PlayRoom.h"
#include "objects/PickupItem.h"

namespace worldtest {
namespace {

using LevelState = PlayRoom;

TEST_F(LevelState, GetActorAnswersNullOutsideTheRoomsAndLists) {
    ProbeActor* a = AddProbe(TypeWall, {});
    ProbeActor* b = AddProbe(TypeWall, {});
    // Goes into room 3, the highest index that answers; room 4 below already gives null.
    ProbeActor* c = AddProbe(TypeWall, {}, 3);
    EXPECT_EQ(g->GetActor(0, 0), a);
    EXPECT_EQ(g->GetActor(0, 1), b);
    EXPECT_EQ(g->GetActor(3, 0), c);
    EXPECT_EQ(g->GetActor(0, 2), nullptr);   // index equal to the count
    EXPECT_EQ(g->GetActor(0, -1), nullptr);  // a link with actor number 0
    EXPECT_EQ(g->GetActor(-1, 0), nullptr);
    EXPECT_EQ(g->GetActor(4, 0), nullptr);
}

TEST_F(LevelState, CarriedItemsShiftUpWhenOneIsRemovedAndNameOnlyPickups) {
    auto item = std::make_unique<CPickupItem>();
    item->SetName("Key");
    CPickupItem* key = Add(std::move(item));
    AddProbe(TypeWall, {});
    // Adding does not look at the kind, so the wall takes slot 0; it is the lookup that answers
    // null for it.
    ASSERT_EQ(g->AddCarriedItem(0, 1), 1);  // a wall: not a carried item
    ASSERT_EQ(g->AddCarriedItem(0, 0), 1);
    EXPECT_EQ(g->GetCarriedItem(0), nullptr);
    EXPECT_EQ(g->GetCarriedItem(1), key);
    EXPECT_EQ(g->GetCarriedItem(2), nullptr);
    // Room and index are kept in two parallel lists, so a removal has to shorten both. The key
    // moves from slot 1 to slot 0, which leaves slot 1 out of range for the next removal.
    EXPECT_EQ(g->RemoveCarriedItem(0), 1);
    EXPECT_EQ(g->carriedRooms.GetCount(), 1);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 1);
    EXPECT_EQ(g->GetCarriedItem(0), key);
    EXPECT_EQ(g->RemoveCarriedItem(1), 0);
    EXPECT_EQ(g->RemoveCarriedItem(-1), 0);
}

TEST_F(LevelState, LinksFireInOrderAndAMissingActorStopsTheRest) {
    ProbeActor* first = AddProbe(TypeWall, {});
    ProbeActor* third = AddProbe(TypeWall, {});
    auto* lever = Add(std::make_unique<ProbeUsable>(TypeLever));
    g->TriggerLinkedActors(lever);  // no links: nothing
    EXPECT_EQ(g->quitRequested, 0);

    lever->AddLink(1, 1);
    // Sits between two valid links: the one before has fired by then, the one after must not, and
    // the game is asked to quit.
    lever->AddLink(2, 5);  // no such actor
    lever->AddLink(1, 2);
    ::testing::internal::CaptureStderr();
    g->TriggerLinkedActors(lever);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Actor not found."), std::string::npos);
    EXPECT_EQ(first->triggers, 1);
    EXPECT_EQ(first->lastSource, lever);
    EXPECT_EQ(third->triggers, 0);
    EXPECT_EQ(g->quitRequested, 1);
}

TEST_F(LevelState, AnActorAnsweringOneFiresItsOwnLinksFirst) {
    std::vector<int> order;
    struct Recorder : ProbeActor {
        Recorder(std::vector<int>* log, int id) : ProbeActor(TypeWall), log(log), id(id) {}
        int Trigger(CActor*) override {
            log->push_back(id);
            return 0;
        }
        std::vector<int>* log;
        int id;
    };
    Add(std::make_unique<Recorder>(&order, 1));  // actor 1
    Add(std::make_unique<Recorder>(&order, 2));  // actor 2
    auto* counter = Add(std::make_unique<ProbeUsable>(TypeTriggerCounter));  // actor 3
    counter->answer = 1;
    counter->AddLink(1, 2);
    auto* lever = Add(std::make_unique<ProbeUsable>(TypeLever));
    lever->AddLink(1, 3);
    lever->AddLink(1, 1);
    // The counter answers 1, so its own link to actor 2 runs before the lever goes on to actor 1:
    // the log reads 2, 1.
    g->TriggerLinkedActors(lever);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(counter->triggers, 1);
}

TEST_F(LevelState, ReleaseEmptiesAllFourRoomsAndForgetsEveryPointer) {
    g->roomCount = 2;
    g->roomBackgrounds[1] = g->graphics->LoadImage("loading.jpg");
    AddProbe(TypeWall, {});
    // Room 2 lies past a room count of 2, so a release that stopped at roomCount would leave this
    // actor behind.
    AddProbe(TypeWall, {}, 2);
    Wall(0, 0, 10, 10);
    CActionMenu* menu = AddMenu({{"x", MenuItemEnabled}});
    // These pointers lead into the room's actor list and must be cleared together with it.
    g->target = g->GetActor(0, 0);
    g->pressedSwitch = g->GetActor(0, 0);
    g->platform = g->GetActor(0, 0);
    g->onPlatform = 1;
    g->currentMenu = menu;
    g->AddCarriedItem(0, 0);
    g->milkCount = 3;
    g->ReleaseLevel();
    for (int r = 0; r < CGame::kMaxRooms; ++r) {
        EXPECT_EQ(g->roomBackgrounds[r], -1);
        EXPECT_EQ(g->roomActors[r].GetCount(), 0);
        EXPECT_EQ(g->roomWalls[r].GetCount(), 0);
    }
    EXPECT_EQ(g->actionMenus.GetCount(), 0);
    EXPECT_EQ(g->carriedRooms.GetCount(), 0);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 0);
    EXPECT_EQ(g->target, nullptr);
    EXPECT_EQ(g->pressedSwitch, nullptr);
    EXPECT_EQ(g->platform, nullptr);
    EXPECT_EQ(g->onPlatform, 0);
    EXPECT_EQ(g->currentMenu, nullptr);
    EXPECT_EQ(g->closeUpActor, nullptr);
    EXPECT_EQ(g->roomCount, 0);
    EXPECT_EQ(g->milkCount, 3u);  // the next load decides about food
    EXPECT_NE(g->hero, nullptr);
}

}  // namespace
}  // namespace worldtest
