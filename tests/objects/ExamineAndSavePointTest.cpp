// The examine object by level, the safe-code table and the save point.
#include "ObjectFixture.h"
#include "objects/ExamineObject.h"
#include "objects/SafeCodeTable.h"
#include "objects/SavePoint.h"
#include "support/TestNames.h"

namespace objtest {
namespace {

// Objects made here point at the fixture's menu instead of owning one, so a test can change the
// selection or an entry's state and see the object's next answer change. There is one menu at a
// time: a further Make destroys the previous one, and an object made earlier must not be run after
// that.
class Examine : public ObjectTest {
protected:
    // An examine object of the level with a menu of n entries, entry
    // `selected` highlighted.
    std::unique_ptr<CExamineObject> Make(int level, int n, int selected) {
        menu = Menu(n, selected);
        auto object = std::make_unique<CExamineObject>();
        object->SetLevelNumber(level);
        object->SetMenu(menu.get());
        return object;
    }

    // The level-5 object as its record makes it: the record's picture is the small one.
    std::unique_ptr<CExamineObject> ReadLevelFive() {
        // A throwaway object writes the record, then a second one reads it. The level is given to
        // the second by Make before Read, because reading is where level 5 treats the picture
        // differently from the other levels.
        auto written = std::make_unique<CExamineObject>();
        written->SetRect(100, 100, 120, 130);
        written->SetHasPicture(1);
        written->SetPictureName("safecode_min.jpg");
        EXPECT_TRUE(Write(*written));
        auto object = Make(5, 3, 0);
        EXPECT_TRUE(Read(*object));
        images.push_back(object->GetSmallPicture());
        images.push_back(object->GetLargePicture());
        return object;
    }

    std::unique_ptr<CActionMenu> menu;
};

// GetPictureId changes state on level 5: looking or using readies one picture, the first call
// hands it out, and the next call gives -1. The order of the calls below therefore matters, and an
// extra call would use up the picture.
TEST_F(Examine, OnLevelFiveLookingShowsTheSmallPictureOncePerRequest) {
    auto object = ReadLevelFive();
    ASSERT_NE(object->GetSmallPicture(), -1);
    ASSERT_NE(object->GetLargePicture(), -1);
    // Loading a name that is already loaded gives the same id again, so comparing ids shows which
    // file each picture came from.
    EXPECT_EQ(object->GetSmallPicture(), gfx->LoadImage("safecode_min.jpg"));
    EXPECT_EQ(object->GetLargePicture(), gfx->LoadImage("l5_safecode_max.jpg"));
    EXPECT_EQ(object->GetPictureId(), -1);  // the record's picture moved to the small one

    EXPECT_EQ(object->Activate(), ActionShowPicture);
    EXPECT_EQ(object->GetPictureId(), object->GetSmallPicture());
    EXPECT_EQ(object->GetPictureId(), -1);

    // Entry 1 only announces that an item is to be used. No picture is ready afterwards, since the
    // large one comes from OnUsed and not from Activate.
    menu->SelectNext();
    EXPECT_EQ(object->Activate(), ActionUseItem);
    menu->SelectNext();
    EXPECT_EQ(object->Activate(), ActionNone);
    EXPECT_EQ(object->GetPictureId(), -1);
}

TEST_F(Examine, OnLevelFiveEachUseShowsTheLargePicture) {
    auto object = ReadLevelFive();
    for (int use = 0; use < 2; ++use) {
        // On level 5 OnUsed answers 2 and readies the large picture. The object stays active, so
        // the second pass must give exactly the same results as the first.
        EXPECT_EQ(object->OnUsed(), 2);
        EXPECT_EQ(object->GetPictureId(), object->GetLargePicture());
        EXPECT_EQ(object->GetPictureId(), -1);
        EXPECT_EQ(object->IsActive(), 1);
    }
    // Its menu is left as it was.
    for (int i = 0; i < 3; ++i) EXPECT_NE(menu->GetItem(i)->GetState(), MenuItemDisabled) << i;
}

// One level's menu and its expected answers. Both vectors are indexed by menu entry, so each needs
// at least `entries` elements.
struct MenuCase {
    const char* name;
    int level;
    int entries;
    std::vector<int> actions;       // Activate's answer for each selection
    std::vector<int> statesAfter;   // entry states after OnUsed
};

class ExamineMenus : public Examine, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ExamineMenus, AnswerBySelectionAndRearrangeOnUse) {
    const MenuCase& c = GetParam();
    auto object = Make(c.level, c.entries, 0);
    for (int s = 0; s < c.entries; ++s) {
        EXPECT_EQ(object->Activate(), c.actions[s]) << "selection " << s;
        menu->SelectNext();
    }
    EXPECT_EQ(object->OnUsed(), 0);
    for (int i = 0; i < c.entries; ++i) {
        // Entries are compared only as disabled or not, so any other state counts as offered.
        const bool offered = menu->GetItem(i)->GetState() != MenuItemDisabled;
        EXPECT_EQ(offered, c.statesAfter[i] != MenuItemDisabled) << "entry " << i;
    }
    EXPECT_EQ(object->IsActive(), 1);
}

// The position of the use entry depends on the level: entry 0 on level 3, entry 1 on levels 4 and
// 1. What a use withdraws differs too. Level 4 loses entries 0 and 1, while level 1 loses 0 and 2
// and keeps its use entry.
INSTANTIATE_TEST_SUITE_P(
    Levels, ExamineMenus,
    ::testing::Values(MenuCase{"Level3", 3, 2, {ActionUseItem, ActionShowPicture}, {MenuItemDisabled, MenuItemEnabled}},
                      MenuCase{"Level4", 4, 3, {ActionShowText, ActionUseItem, ActionShowPicture},
                               {MenuItemDisabled, MenuItemDisabled, MenuItemEnabled}},
                      MenuCase{"Level1", 1, 4, {ActionShowText, ActionUseItem, ActionShowPicture, ActionNone},
                               {MenuItemDisabled, MenuItemEnabled, MenuItemDisabled, MenuItemEnabled}}),
                         harness::ByCaseName());

TEST_F(Examine, WithoutASelectionOrEnoughEntriesNothingHappens) {
    auto none = Make(3, 2, -1);
    EXPECT_EQ(none->Activate(), ActionNone);
    // Level 3 has two entries to rearrange, so with a single one OnUsed answers -1 instead of 0.
    auto single = Make(3, 1, 0);
    EXPECT_EQ(single->OnUsed(), -1);
    // With no menu set at all, Activate and OnUsed must still return their "nothing" answers.
    CExamineObject bare;
    bare.SetLevelNumber(5);
    EXPECT_EQ(bare.Activate(), ActionNone);
    bare.SetLevelNumber(2);
    EXPECT_EQ(bare.OnUsed(), -1);
}

TEST_F(Examine, OnLevelFourTheImageShowsItsSecondFrameWhileEntryOneIsOffered) {
    // The picture is 40 wide and the object's rectangle 20, so it holds two frames side by side. A
    // source column of 20 at the object's left edge means the second frame, 0 the first.
    const int image = MakeCoded(40, 30);
    auto object = Make(4, 3, 0);
    object->SetImageId(image);
    object->SetRect(100, 100, 120, 130);
    Clear();
    ASSERT_EQ(object->Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(100, 100).x, 20);  // entry 1 enabled
    object->OnUsed();                     // entry 1 withdrawn
    Clear();
    ASSERT_EQ(object->Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(100, 100).x, 0);

    // Other levels always show the first frame; level 4 needs the entry.
    object->SetLevelNumber(3);
    // Entry 1 is offered again, so the level is the one reason left for the first frame to show.
    menu->SetItemState(1, MenuItemEnabled);
    Clear();
    ASSERT_EQ(object->Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(SourceAt(100, 100).x, 0);
    // With one entry there is no entry 1 to ask about, and Update reports failure with 0. This
    // Make also replaces the menu that `object` was using, so it has to come last.
    auto lone = Make(4, 1, 0);
    lone->SetImageId(image);
    lone->SetRect(100, 100, 120, 130);
    EXPECT_EQ(lone->Update(*gfx, *snd, *timer), 0);
}

// The counterpart of the level-5 tests: on level 3 the record's picture stays the ordinary one,
// and GetPictureId can be called repeatedly without using it up.
TEST_F(Examine, OnlyLevelFiveLoadsTheLargePicture) {
    auto written = std::make_unique<CExamineObject>();
    written->SetHasPicture(1);
    written->SetPictureName("safecode_min.jpg");
    ASSERT_TRUE(Write(*written));
    auto object = Make(3, 2, 0);
    ASSERT_TRUE(Read(*object));
    EXPECT_EQ(object->GetLargePicture(), -1);
    const int picture = object->GetPictureId();
    EXPECT_NE(picture, -1);
    EXPECT_EQ(object->GetPictureId(), picture);  // handed out as often as asked
    EXPECT_EQ(object->GetPictureId(), picture);
}

TEST(SavePoint, OnlyTheFirstEntryOpensTheSaveWindow) {
    CSavePoint point;
    EXPECT_EQ(point.GetType(), TypeSavePoint);
    EXPECT_EQ(point.Activate(), ActionNone);  // no menu
    CActionMenu menu;
    menu.AddItem("Save the game", MenuItemEnabled);
    menu.AddItem("Leave it", MenuItemEnabled);
    // After Reset the first entry is the selected one, which the next Activate relies on.
    menu.Reset();
    point.SetMenu(&menu);
    EXPECT_EQ(point.Activate(), ActionSaveGame);
    menu.SelectNext();
    EXPECT_EQ(point.Activate(), ActionNone);
}

class SafeCodeTable : public ObjectTest {};

// The table brings its own place, menu index, required item and pictures, so no record or level
// number is set first. Looking and using then follow the level-5 examine object: one picture per
// request, and 2 from OnUsed.
TEST_F(SafeCodeTable, SetsItselfUpAndShowsEachPictureOncePerRequest) {
    CSafeCodeTable table;
    ASSERT_EQ(table.LoadResources(*gfx, 0), 1);
    images.push_back(table.GetImageId());
    images.push_back(table.GetSmallPicture());
    images.push_back(table.GetLargePicture());
    EXPECT_EQ(table.GetType(), TypeUsableActor);
    EXPECT_EQ(table.GetMenuIndex(), 7);
    ASSERT_EQ(table.GetRequiredItems().GetCount(), 1);
    EXPECT_EQ(*table.GetRequiredItems().Get(0), "Magnifying Glass");
    EXPECT_TRUE(Same(table.GetRect(), RECT{442, 310, 467, 344}));
    EXPECT_EQ(table.GetImageId(), gfx->LoadImage("safecode_table.bmp"));

    CActionMenu menu;
    menu.AddItem("Look", MenuItemEnabled);
    menu.AddItem("Use", MenuItemEnabled);
    menu.Reset();
    table.SetMenu(&menu);
    EXPECT_EQ(table.Activate(), ActionShowPicture);
    EXPECT_EQ(table.GetPictureId(), table.GetSmallPicture());
    EXPECT_EQ(table.GetPictureId(), -1);
    menu.SelectNext();
    EXPECT_EQ(table.Activate(), ActionUseItem);
    EXPECT_EQ(table.OnUsed(), 2);
    EXPECT_EQ(table.GetPictureId(), table.GetLargePicture());
    EXPECT_EQ(table.GetPictureId(), -1);

    // Read back from a save it keeps its place and loads its pictures again.
    ASSERT_TRUE(Write(table));
    CSafeCodeTable restored;
    ASSERT_TRUE(Read(restored));
    EXPECT_TRUE(Same(restored.GetRect(), RECT{442, 310, 467, 344}));
    // Equal ids mean that the restored table found the same small picture by itself.
    EXPECT_EQ(restored.GetSmallPicture(), table.GetSmallPicture());
    EXPECT_EQ(restored.GetMenuIndex(), 7);
}

}  // namespace
}  // namespace objtest
