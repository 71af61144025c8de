// Level 5's note in play: looking at it shows its small picture, and the
// magnifying glass used on it shows the large one with the safe's code.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "objects/ExamineObject.h"
#include "tools/levels/Level5.h"
#include "world/HeroBox.h"

namespace {

using namespace e2e;

// The index counts actors of other classes too, so it is the position in the room's list that
// GetActor takes. When nothing matches, null comes back and *index keeps the caller's value.
template <class T>
T* FindIn(CGame& game, int room, int* index) {
    int i = 0;
    for (CActor* a : game.roomActors[room]) {
        if (auto* found = dynamic_cast<T*>(a)) {
            *index = i;
            return found;
        }
        ++i;
    }
    return nullptr;
}

// Answers the first match's place in its room's list and writes the 0-based room through the
// pointer. On -1 *room is left as it was, so a caller checks the result before using it.
int ItemNamed(CGame& game, const std::string& name, int* room) {
    for (int r = 0; r < game.roomCount; ++r) {
        int i = 0;
        for (CActor* a : game.roomActors[r]) {
            CPickupItem* item = CPickupItem::FromActor(a);
            if (item != nullptr && item->GetName() == name) {
                *room = r;
                return i;
            }
            ++i;
        }
    }
    return -1;
}

// The picture view shows the picture centred on the screen (its keyed
// colour, that of its top-left pixel, lets the black through).
void ExpectPictureShown(harness::Harness& h, const std::string& name) {
    const gen::PictureEntry* entry = GameCatalogue().FindPicture(name);
    ASSERT_NE(entry, nullptr) << name;
    // A picture 400 px wide starts at x = (640 - 400) / 2 = 120.
    const int left = (640 - entry->width) / 2, top = (480 - entry->height) / 2;
    const uint16_t key = PicturePixel565(name, 0, 0);
    int near = 0, probes = 0;
    for (int y = 4; y < entry->height; y += 8)
        for (int x = 4; x < entry->width; x += 8) {
            // Spots close to the key colour are left out, since the screen shows black there
            // instead of the picture's own pixel.
            if (Near565(PicturePixel565(name, x, y), key, 24)) continue;
            ++probes;
            if (Near565(h.RawPixel(left + x, top + y), PicturePixel565(name, x, y), 24)) ++near;
        }
    // Without this floor a picture that is nearly all key colour would pass unseen: with no probes
    // the next check is 0 >= 0.
    ASSERT_GT(probes, 20) << name;
    // A tenth of the probes may differ; 50 probes need 45 near ones.
    EXPECT_GE(near, probes * 9 / 10) << name << " is not what the picture view shows";
}

TEST(LevelFiveNote, LookShowsTheSmallPictureAndTheGlassTheLargeOne) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    CGame& game = h.Game();
    Player p(h);

    int noteRoom = 1, noteIndex = -1;
    auto* note = FindIn<CExamineObject>(game, noteRoom, &noteIndex);
    ASSERT_NE(note, nullptr);
    int glassRoom = -1;
    const int glass = ItemNamed(game, "Magnifying Glass", &glassRoom);
    ASSERT_GE(glass, 0);
    CPickupItem* item = CPickupItem::FromActor(game.GetActor(glassRoom, glass));
    // The glass is put in the inventory directly: marked collected and hidden in its room, then
    // added by room and index, so the test does not depend on walking to it.
    item->SetCollected();
    item->SetHidden(1);
    ASSERT_EQ(game.AddCarriedItem(glassRoom, glass), 1);

    // The hero stands before the note.
    game.currentRoom = noteRoom;
    const RECT n = note->GetRect();
    PlaceHero(*game.hero, static_cast<float>(n.left), static_cast<float>(n.bottom - 30));
    // Standing is not enough: the menu opened below belongs to the current target, so the wait
    // also needs the note to be it.
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h) && game.target == note; }))
        << "the hero at " << HeroBox(h).left << "," << HeroBox(h).top;
    h.Step(3);

    // Look.
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StatePictureView);
    EXPECT_EQ(game.pictureImage, note->GetSmallPicture());
    h.Step(2);
    ASSERT_NO_FATAL_FAILURE(ExpectPictureShown(h, gen::kL5SmallNotePicture));
    h.Click(320, 240);
    // The click has to bring play back before the menu can be opened a second time.
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    h.Step(5);

    // The glass used on it.
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h) && game.target == note; }));
    ASSERT_NO_FATAL_FAILURE(p.Choose(1));
    ASSERT_EQ(h.State(), StateInventory);
    h.Step(2);
    h.Click(197, 180);  // the first slot: the glass
    h.Step(2);
    // Checked before Use is clicked, so a click that missed the slot fails here and not as a
    // missing picture later.
    ASSERT_EQ(game.inventorySelection, 0);
    h.Click(572, 258);  // Use
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePictureView; }));
    // The same note now has to give its other picture; comparing the image first tells a wrong
    // choice of picture from a wrong drawing of it.
    EXPECT_EQ(game.pictureImage, note->GetLargePicture());
    h.Step(2);
    ASSERT_NO_FATAL_FAILURE(ExpectPictureShown(h, "l5_safecode_max.jpg"));
    h.Click(320, 240);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_FALSE(h.Ended());
}

}  // namespace
