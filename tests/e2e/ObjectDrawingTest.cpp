#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "actors/ActorTypes.h"
#include "actors/RecordFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/PickupItem.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "graphics/ImageSurface.h"
#include "platform/PictureEncode.h"
#include "tools/Canvas.h"

#include <algorithm>
#include <string>
#include <vector>

// Objects drawing themselves through the game's own engines.
namespace {

using namespace e2e;

class ObjectDrawing : public RunningGame {
protected:

    // The generated picture of that name, its top-left 4 x 4 corner red,
    // into the cache, where the next load takes it from.
    void CacheWithRedCorner(const std::string& name) {
        const gen::PictureEntry* entry = GameCatalogue().FindPicture(name);
        ASSERT_NE(entry, nullptr) << name;
        gen::Canvas canvas = gen::RenderPicture(*entry);
        canvas.FillRect(0, 0, std::min(4, entry->width), std::min(4, entry->height), gen::Rgb(255, 0, 0));
        const plat::Picture picture = canvas.ToPicture();
        std::vector<uint8_t> bytes;
        switch (gen::FormatOf(name)) {
            case gen::PictureFormat::Png: ASSERT_TRUE(plat::EncodePng(picture, bytes)); break;
            case gen::PictureFormat::Jpeg: ASSERT_TRUE(plat::EncodeJpeg(picture, bytes, 95)); break;
            case gen::PictureFormat::Bmp: ASSERT_TRUE(plat::EncodeBmp(picture, bytes)); break;
        }
        ASSERT_TRUE(plat::SaveBytes(h.Dir() + "cache1/" + name, bytes));
    }
    uint16_t Shown(int x, int y) {
        game->graphics->Present();
        return h.RawPixel(x, y);
    }
};

// A 40 x 20 picture in a 45 x 45 slot: 45 wide, 22 high, 11 rows down.
TEST_F(ObjectDrawing, PickupItemKeepsThePicturesAspect) {
    const int wide = game->graphics->CreateBlankImage(40, 20);  // black: new surfaces are zero-filled
    ASSERT_NE(wide, -1);
    CPickupItem item;
    item.SetImageId(wide);
    item.SetRect(100, 100, 145, 145);
    game->graphics->ClearBackBuffer(0xFFFF);
    ASSERT_EQ(item.Update(*game->graphics, *game->sound, *game->frameTimer), 1);
    EXPECT_EQ(Shown(120, 110), 0xFFFF);
    EXPECT_EQ(Shown(120, 111), 0);
    EXPECT_EQ(Shown(100, 132), 0);
    EXPECT_EQ(Shown(144, 120), 0);
    EXPECT_EQ(Shown(120, 133), 0xFFFF);

    CPickupItem none;
    EXPECT_EQ(none.Update(*game->graphics, *game->sound, *game->frameTimer), 0);
}

// The pads draw the current cell of their sheets into their own rectangles.
TEST_F(ObjectDrawing, TeleportPadsDrawTheirCells) {
    CTeleporter pad;
    pad.SetImageId(game->graphics->LoadImage(nullptr, gen::kTeleporterPicture));
    game->graphics->SetColorKey(pad.GetImageId(), ColorKeyTopLeftPixel);
    pad.SetRect(200, 200, 234, 234);
    CTeleportDestination dest;
    dest.SetImageId(game->graphics->LoadImage(nullptr, gen::kDestinationPicture));
    game->graphics->SetColorKey(dest.GetImageId(), ColorKeyTopLeftPixel);
    dest.SetRect(300, 200, 334, 234);
    dest.Start(1);
    game->graphics->ClearBackBuffer(0);
    ASSERT_EQ(pad.Update(*game->graphics, *game->sound, *game->frameTimer), 1);
    ASSERT_EQ(dest.Update(*game->graphics, *game->sound, *game->frameTimer), 1);
    // At 1/30 s the pad shows cell 0 and the destination cell 28: the same
    // size, so every pixel of the cell lands unscaled.
    const RECT cell = dest.GetSourceRect();
    EXPECT_EQ(cell.left, 34 * (28 % 6));
    EXPECT_EQ(Shown(217, 232), PicturePixel565(gen::kTeleporterPicture, 17, 32));
    EXPECT_EQ(Shown(317, 217), PicturePixel565(gen::kDestinationPicture, cell.left + 17, cell.top + 17));
}

// Read with the graphics engine, an item needs its picture; the close-up
// picture is loaded beside it.
TEST_F(ObjectDrawing, ItemRecordsReadWithTheEngineLoadTheirPictures) {
    ScratchDir dir;
    struct Case {
        const char* picture;
        const char* closeUp;
        int expected;
    } const cases[] = {
        {"lv_milk.png", "", 1},
        {"lv_milk.png", "lv_cake.png", 1},
        {"", "", 0},                  // no main picture
        {"lv_milk.png", "nope.png", 0},  // a close-up missing from the pack
    };
    for (const Case& c : cases) {
        CPickupItem item;
        item.SetImageName(c.picture);
        item.SetName("Milk");
        item.SetHasCloseUp(1);
        item.SetCloseUpImageName(c.closeUp);
        {
            plat::File file;
            ASSERT_TRUE(file.OpenWrite(dir / "item"));
            CRecordFile out(file);
            ASSERT_EQ(item.Serialize(out, 1, nullptr, nullptr), 1);
            ASSERT_TRUE(file.Close());
        }
        plat::File file;
        ASSERT_TRUE(file.OpenRead(dir / "item"));
        CRecordFile in(file);
        uint16_t tag = 0;
        ASSERT_EQ(in.ReadU16(tag), 1);
        CPickupItem back;
        EXPECT_EQ(back.Serialize(in, 0, game->graphics, game->sound), c.expected) << c.picture << " " << c.closeUp;
        if (c.expected == 1) {
            EXPECT_NE(back.GetImageId(), -1);
            EXPECT_EQ(back.GetCloseUpImage() != -1, *c.closeUp != 0);
        }
    }
}

}  // namespace

namespace {

// Every picture the generator draws keyed has a white top-left pixel, so a
// class that keys white and one that keys by the top-left pixel look alike.
// Here each picture an object of the levels loads is written into the cache
// with a red corner first: a white key then leaves the corner, a top-left key
// takes it, and each class's key must be the one its picture is made for.
TEST_F(ObjectDrawing, EachClassKeysItsPictureWhiteOrByItsTopLeftPixel) {
    ASSERT_TRUE(StartNewGame(h));
    const uint16_t white = plat::Rgb565(255, 255, 255);
    int checked = 0;
    for (int n = 1; n <= 5; ++n) {
        if (!plat::IsRegularFile(game->LevelFilePath(n))) continue;
        SCOPED_TRACE("level " + std::to_string(n));
        game->ReleaseLevel();
        ASSERT_EQ(game->LoadLevel(n, 0), 1);
        std::vector<std::string> names;
        for (int r = 0; r < game->roomCount; ++r)
            for (CActor* actor : game->roomActors[r])
                if (const CImageSurface* image = game->graphics->FindImage(actor->GetImageId()))
                    names.push_back(image->GetName());
        game->ReleaseLevel();
        for (const std::string& name : names) {
            ASSERT_NO_FATAL_FAILURE(CacheWithRedCorner(name));
        }

        ASSERT_EQ(game->LoadLevel(n, 0), 1);
        for (int r = 0; r < game->roomCount; ++r)
            for (CActor* actor : game->roomActors[r]) {
                const CImageSurface* image = game->graphics->FindImage(actor->GetImageId());
                if (image == nullptr) continue;
                const gen::PictureEntry* entry = GameCatalogue().FindPicture(image->GetName());
                ASSERT_NE(entry, nullptr);
                SCOPED_TRACE(image->GetName() + ", type " + std::to_string(actor->GetType()));
                const uint16_t corner = image->GetSurface()->Pixel(0, 0);
                ASSERT_NE(corner, white);
                switch (entry->key) {
                    case gen::KeyUse::White:
                        EXPECT_TRUE(image->IsKeyed());
                        EXPECT_EQ(image->GetColorKey(), white);
                        ++checked;
                        break;
                    case gen::KeyUse::TopLeft:
                        EXPECT_TRUE(image->IsKeyed());
                        EXPECT_EQ(image->GetColorKey(), corner);
                        ++checked;
                        break;
                    case gen::KeyUse::None:
                        EXPECT_FALSE(image->IsKeyed());
                        ++checked;
                        break;
                    case gen::KeyUse::WhiteAndTopLeft:
                        break;  // the last of its users decides
                }
            }
    }
    EXPECT_GT(checked, 20);
}

enum class Key { None, White, TopLeft };

// The colour key each class gives the pictures it holds, by type and, where
// one type stands for several classes or a class holds further pictures, by
// the picture's name (empty: the actor's own picture).
struct KeyRow {
    int type;
    const char* picture;
    Key key;
};
constexpr KeyRow kKeys[] = {
    {TypePickupItem, "", Key::TopLeft},
    {TypeLadderZone, "", Key::None},
    {TypeRope, "", Key::TopLeft},
    {TypeMovingBlock, "", Key::TopLeft},
    {TypeHangingBar, "", Key::White},
    {TypeLever, "", Key::White},
    {TypeSwingGate, "", Key::TopLeft},
    {TypeTeleporter, "", Key::TopLeft},
    {TypeTeleportDestination, "", Key::TopLeft},
    {TypeTwoStateObject, "", Key::TopLeft},
    {TypePit, "", Key::White},
    {TypePit, "l5_specgravel.bmp", Key::TopLeft},
    {TypeSlidingDoor, "", Key::TopLeft},
    {TypeTriggerCounter, "", Key::TopLeft},
    {TypeHazardActor, "", Key::TopLeft},
    {TypeMovingHazard, "", Key::TopLeft},
    {TypeMine, "", Key::TopLeft},
    {TypeMine, "bigexp1s.bmp", Key::TopLeft},
    {TypeCannon, "", Key::TopLeft},
    {TypePiston, "", Key::TopLeft},
    {TypeDripHazard, "", Key::TopLeft},
    {TypeWall, "", Key::None},
    {TypeRollingHazard, "", Key::TopLeft},
    {TypeCrumblingPlatform, "", Key::White},
    {TypeTimedBlock, "", Key::White},
    {TypeUsableActor, "", Key::White},
    {TypeSpringboard, "", Key::TopLeft},
    {TypeBouncingHazard, "", Key::None},
    {TypeRopeVariant, "", Key::None},
    {TypeAnimatedHazard, "", Key::TopLeft},
    {TypeSlidingPlatform, "", Key::TopLeft},
    {TypeHangingHazard, "", Key::White},
    {TypeCloseUpPuzzle, "door_keyL.png", Key::TopLeft},
    {TypeCloseUpPuzzle, "l5_safe.png", Key::White},
    {TypeFireActor, "", Key::TopLeft},
    {TypeFireActor, "waterfall.jpg", Key::TopLeft},
    {TypeBridge, "", Key::White},
    {TypeDynamiteDoor, "", Key::White},
    {TypeDynamiteDoor, "bigexp1s.bmp", Key::TopLeft},
    {TypeGasCloud, "", Key::White},
    {TypeSwitchCube, "", Key::TopLeft},
    {TypeSwitchCube, "bigexp1s.bmp", Key::TopLeft},
    {TypeSwitchCube, "bigpig.png", Key::TopLeft},
    {TypeSwitchCube, "gun.png", Key::TopLeft},
    {TypeLockedDoor, "", Key::White},
    {TypeSinkingPlatform, "", Key::White},
    {TypeLadderSpot, "", Key::White},
    {TypeItemGiver, "", Key::TopLeft},
    {TypePushableBlock, "", Key::White},
    {TypeExamineObject, "", Key::White},
    {TypeExamineObject, "l5_safecode_max.jpg", Key::TopLeft},
    {TypePatrolCreature, "", Key::TopLeft},
};

// The row for an actor's own picture: by its name first, then the type's.
const KeyRow* OwnKey(int type, const std::string& name) {
    const KeyRow* general = nullptr;
    for (const KeyRow& row : kKeys) {
        if (row.type != type) continue;
        if (plat::EqualsNoCase(name, row.picture)) return &row;
        if (*row.picture == '\0') general = &row;
    }
    return type == TypeCloseUpPuzzle ? nullptr : general;
}

// Every picture the generator draws keyed has a white top-left pixel, so a
// class that keys white and one that keys by the top-left pixel look alike.
// Here each picture an object of the levels loads is written into the cache
// with a red corner first: a white key then leaves the corner, a top-left key
// takes it, and each picture's key must be the one the table gives its class.
TEST_F(ObjectDrawing, EachClassKeysItsPicturesAsItsTableRowSays) {
    ASSERT_TRUE(StartNewGame(h));
    const uint16_t white = plat::Rgb565(255, 255, 255);
    std::vector<int> typesChecked;
    for (int n = 1; n <= 5; ++n) {
        if (!plat::IsRegularFile(game->LevelFilePath(n))) continue;
        SCOPED_TRACE("level " + std::to_string(n));
        game->ReleaseLevel();
        ASSERT_EQ(game->LoadLevel(n, 0), 1);
        // Each picture with the rows that speak for it.
        std::vector<std::pair<std::string, const KeyRow*>> pictures;
        for (int r = 0; r < game->roomCount; ++r)
            for (CActor* actor : game->roomActors[r]) {
                const int type = actor->GetType();
                if (const CImageSurface* image = game->graphics->FindImage(actor->GetImageId())) {
                    const KeyRow* row = OwnKey(type, image->GetName());
                    if (type == TypeCloseUpPuzzle && row == nullptr) continue;  // close-up pictures
                    ASSERT_NE(row, nullptr) << "type " << type << " has no row for " << image->GetName();
                    pictures.emplace_back(image->GetName(), row);
                }
                for (const KeyRow& row : kKeys)
                    if (row.type == type && *row.picture != '\0' && OwnKey(type, "") != nullptr &&
                        game->graphics->FindImageByName(row.picture) != nullptr)
                        pictures.emplace_back(row.picture, &row);
            }
        game->ReleaseLevel();
        for (const auto& [name, row] : pictures) {
            // The fire's waterfall picture outlives the release; the reload
            // must read the picture written here.
            while (game->graphics->RemoveImageByName(name)) {
            }
            ASSERT_NO_FATAL_FAILURE(CacheWithRedCorner(name));
        }

        ASSERT_EQ(game->LoadLevel(n, 0), 1);
        for (const auto& [name, row] : pictures) {
            const CImageSurface* image = game->graphics->FindImageByName(name);
            ASSERT_NE(image, nullptr) << name;
            SCOPED_TRACE(name + ", type " + std::to_string(row->type));
            const uint16_t corner = image->GetSurface()->Pixel(0, 0);
            ASSERT_NE(corner, white);
            switch (row->key) {
                case Key::White:
                    EXPECT_TRUE(image->IsKeyed());
                    EXPECT_EQ(image->GetColorKey(), white);
                    break;
                case Key::TopLeft:
                    EXPECT_TRUE(image->IsKeyed());
                    EXPECT_EQ(image->GetColorKey(), corner);
                    break;
                case Key::None: EXPECT_FALSE(image->IsKeyed()); break;
            }
            typesChecked.push_back(row->type);
        }
    }
    std::sort(typesChecked.begin(), typesChecked.end());
    typesChecked.erase(std::unique(typesChecked.begin(), typesChecked.end()), typesChecked.end());
    // The classes the levels place with pictures, the gas cloud, the switch
    // cube and the pits among them.
    for (int type : {TypeGasCloud, TypeSwitchCube, TypePit})
        EXPECT_TRUE(std::binary_search(typesChecked.begin(), typesChecked.end(), type)) << type;
    EXPECT_GT(typesChecked.size(), 20u);
}

}  // namespace
