/*
 * Checks the generator's list of pictures and sounds against what the game's code asks of it:
 * names, sizes, cell grids, key colour and the hero's poses. The fixture's tests share one
 * standard catalogue, which they only read, and mostly reach its entries through Picture(). Some
 * checks look at the entries alone, others render or encode a picture and look at the pixels. The
 * plain tests at the end need no fixture: they fill a small catalogue of their own or ask for a
 * format by file name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/PictureDecode.h"
#include "tools/Catalogue.h"

namespace {

using gen::Catalogue;
using gen::KeyUse;
using gen::PictureEntry;

// Every picture the game loads by a name fixed in its code.
const char* const kFixedPictures[] = {
    "aRotate_TakeIt.jpg", "action_menu.jpg", "axeup.png", "bigball.bmp", "bigexp1s.bmp", "bigpig.png",
    "cake.png", "cannon_ball.bmp", "cannongun_ball.png", "congratulations.bmp", "control_config.jpg",
    "credits.jpg", "ctrlcfghot.png", "demoinfo.jpg", "door_keyL.png", "entering_level.png", "fire.bmp",
    "flagsback.jpg", "flagtable.bmp", "gameover.bmp", "genassemble.jpg", "goback.png", "gun.png",
    "hamburger.png", "hand.png", "hole.png", "hot_com.png", "hot_rotate.png", "hot_takeit.png",
    "hot_use.png", "hot_view.png", "inv_arrow_down.png", "inv_arrow_up.png", "inv_nums.png",
    "inventory.jpg", "itempicked_back.jpg", "l1_bridge.png", "l1_slight.png", "l2_trophyplace.jpg",
    "l3_assemble_text.png", "l3_codeddoorback.jpg", "l3_puzzleback.jpg", "l3_rotateback.jpg",
    "l4_assemble_text.png", "l4_clouds.png", "l4_doorexp.png", "l4_mysticback.jpg", "l5_ladderspec.png",
    "l5_numbersback.jpg", "l5_safe.png", "l5_safeback.jpg", "l5_safecode_max.jpg", "l5_specgravel.bmp",
    "l5_switchcube.png", "loadgame.bmp", "loading.jpg", "loadsave.jpg", "ls_pointer.png", "main_menu.jpg",
    "milk.png", "mm_controls.png", "mm_credits.png", "mm_exit.png", "mm_loadgame.png", "mm_newgame.png",
    "mopsel.png", "mtitle.jpg", "mtitle_elements.png", "ok.png", "qmark.png", "safe_nums.png",
    "safecode_max.jpg", "safecode_min.jpg", "safecode_table.bmp", "savegame.bmp", "select.png",
    "water.png", "waterfall.jpg",
    "l3_puzzle1.bmp", "l3_puzzle2.bmp", "l3_puzzle3.bmp", "l3_puzzle4.bmp", "l3_puzzle5.bmp",
    "l3_puzzle6.bmp",
    "l4_ms1.png", "l4_ms2.png", "l4_ms3.png", "l4_ms4.png", "l4_ms5.png", "l4_ms6.png", "l4_ms7.png",
    "l4_ms8.png", "l4_ms9.png", "l4_ms10.png", "l4_ms11.png", "l4_ms12.png", "l4_ms13.png",
    "l4_ms14.png", "l4_ms15.png", "l4_ms16.png",
};

// A name missing from the catalogue fails the first test below; sounds the catalogue holds beyond
// these do not.
const char* const kFixedSounds[] = {
    "afterfire.wav", "click.wav", "congratulations.wav", "dblclick2.wav", "door_move.wav",
    "door_stop.wav", "explode.wav", "explosion1.wav", "fire.wav", "gameover.wav", "gravelfall.wav",
    "l1_snd.wav", "l2_snd.wav", "l3_snd.wav", "l4_snd.wav", "l5_snd.wav", "m_afterfall.wav",
    "m_climbladder1.wav", "m_climbladder2.wav", "m_climbrope.wav", "m_damage1.wav", "m_damage2.wav",
    "m_damage3.wav", "m_hello.wav", "m_jump.wav", "m_laugh.wav", "m_move1.wav", "m_move2.wav",
    "m_nyel.wav", "m_ohno.wav", "m_ouch.wav", "m_pushing.wav", "m_teehee.wav", "m_uhoh.wav",
    "m_wobble.wav", "mainmenu.wav", "pickitem.wav", "s_bang.wav", "select.wav", "startlevel.wav",
    "teleport.wav", "water.wav", "waterfall.wav",
};

// Builds the catalogue once for the whole suite instead of once per test. The tests must leave it
// unchanged, since each one sees the same object.
class CatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { catalogue = new Catalogue(gen::StandardCatalogue()); }
    static void TearDownTestSuite() {
        delete catalogue;
        // Cleared so that no pointer to the deleted catalogue stays behind.
        catalogue = nullptr;
    }
    // Looks a picture up by name. A missing name records a failure and answers an empty entry, so
    // the calling test goes on to its other checks without following a null pointer. That entry is
    // static because the answer is a reference that must outlive the call.
    static const PictureEntry& Picture(const std::string& name) {
        const PictureEntry* e = catalogue->FindPicture(name);
        EXPECT_NE(e, nullptr) << name;
        static const PictureEntry none;
        return e != nullptr ? *e : none;
    }
    static Catalogue* catalogue;
};
Catalogue* CatalogueTest::catalogue = nullptr;

// Looks for the fixed names in the catalogue, then goes through the catalogue itself for names
// held twice. Extra pictures are allowed; repeated ones are not.
TEST_F(CatalogueTest, HoldsEveryFixedNameOnce) {
    for (const char* name : kFixedPictures) {
        EXPECT_NE(catalogue->FindPicture(name), nullptr) << name;
    }
    for (const char* name : kFixedSounds) {
        EXPECT_NE(catalogue->FindSound(name), nullptr) << name;
    }
    std::set<std::string> seen;
    for (const PictureEntry& e : catalogue->Pictures()) {
        // Names are compared in lower case because the catalogue ignores case: "room.png" and
        // "ROOM.PNG" would be the same picture.
        std::string lower = e.name;
        for (char& ch : lower) {
            // tolower is defined only for unsigned char values and EOF, so a negative char has to
            // be converted first.
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        // insert answers false in second when the name was in the set already, which marks the
        // duplicate.
        EXPECT_TRUE(seen.insert(lower).second) << e.name;
    }
}

// The sizes and cells the game's drawing relies on.
TEST_F(CatalogueTest, PicturesHaveTheSizesTheirUsersNeed) {
    // Serves both tables below: the first is compared for equality, the second as a lower bound.
    struct Size {
        const char* name;
        int width;
        int height;
    };
    const Size exact[] = {
        {"mopsel.png", 1131, 53},        {"entering_level.png", 300, 135}, {"bigexp1s.bmp", 204, 204},
        {"select.png", 10, 10},          {"safe_nums.png", 120, 10},       {"mtitle.jpg", 640, 38},
        {"main_menu.jpg", 640, 480},     {"credits.jpg", 640, 480},        {"control_config.jpg", 640, 480},
        {"genassemble.jpg", 640, 480},   {"demoinfo.jpg", 640, 480},       {"bigpig.png", 348, 51},
        {"l4_doorexp.png", 20, 68},      {"l5_safe.png", 48, 31},          {"hole.png", 102, 17},
        {"mm_newgame.png", 115, 21},     {"mm_loadgame.png", 119, 21},     {"mm_controls.png", 91, 20},
        {"mm_credits.png", 81, 20},      {"mm_exit.png", 46, 21},          {"loadsave.jpg", 531, 453},
    };
    // These must match exactly, so a new size for one of these pictures has to be entered here as
    // well.
    for (const Size& s : exact) {
        const PictureEntry& e = Picture(s.name);
        EXPECT_EQ(e.width, s.width) << s.name;
        EXPECT_EQ(e.height, s.height) << s.name;
    }
    // Sheets read by source rectangles: at least this large.
    const Size atLeast[] = {
        {"mtitle_elements.png", 260, 32}, {"inv_nums.png", 90, 14},     {"l5_specgravel.bmp", 82, 37},
        {"gun.png", 240, 40},             {"l5_switchcube.png", 82, 36}, {"cannongun_ball.png", 299, 40},
        {"cannon_ball.bmp", 196, 26},     {"axeup.png", 10, 31},         {"fire.bmp", 204, 54},
        {"waterfall.jpg", 204, 76},       {"bigball.bmp", 272, 34},      {"l4_clouds.png", 54, 20},
    };
    for (const Size& s : atLeast) {
        const PictureEntry& e = Picture(s.name);
        EXPECT_GE(e.width, s.width) << s.name;
        EXPECT_GE(e.height, s.height) << s.name;
    }
    // The hero's strip: 39 cells of 29 x 53, the fold at 580 falls between cells.
    const PictureEntry& hero = Picture("mopsel.png");
    // The grid fills the sheet without a rest: 39 cells of 29 pixels make 1131, the width asked
    // for above. Since 580 = 20 * 29, the fold lies on the left edge of cell 20.
    EXPECT_EQ(hero.cells.width, 29);
    EXPECT_EQ(hero.cells.height, 53);
    EXPECT_EQ(hero.cells.columns, 39);
    EXPECT_EQ(580 % hero.cells.width, 0);
    // Two equal cursor frames; the inventory picture, drawn at (16, 22) in
    // its own size, stays on screen and covers every hot spot.
    EXPECT_EQ(Picture("hand.png").width % 2, 0);
    const PictureEntry& inv = Picture("inventory.jpg");
    // Together the four bounds leave a width of 585 to 624 and a height of 413 to 458: the upper
    // limits keep the picture on the 640 x 480 screen, the lower ones make it reach x = 601 and y
    // = 435.
    EXPECT_LE(16 + inv.width, 640);
    EXPECT_LE(22 + inv.height, 480);
    EXPECT_GE(16 + inv.width, 601);
    EXPECT_GE(22 + inv.height, 435);
    // The mystic stones are square tiles, turned in place.
    for (int i = 1; i <= 16; ++i) {
        const PictureEntry& tile = Picture("l4_ms" + std::to_string(i) + ".png");
        // With equal sides a tile keeps its outline after a quarter turn.
        EXPECT_EQ(tile.width, tile.height) << tile.name;
    }
}

// Decoding what the generator encodes gives the catalogue's size, and the
// key colour is exactly where each user of the picture looks for it.
TEST_F(CatalogueTest, PicturesDecodeWithTheirSizeAndKey) {
    // Takes each picture through the whole path: encode, recognise the format from the bytes,
    // decode, then inspect the pixels. The ASSERT lines end the test at the first picture that
    // fails them, because the checks after them need the decoded pixels.
    for (const PictureEntry& e : catalogue->Pictures()) {
        SCOPED_TRACE(e.name);
        const std::vector<uint8_t> bytes = gen::EncodePicture(e);
        ASSERT_FALSE(bytes.empty());
        // The generator and the platform have separate format enums, so the value is translated
        // here. What is neither PNG nor JPEG is expected to be a BMP.
        const plat::PictureFormat expected = gen::FormatOf(e.name) == gen::PictureFormat::Png ? plat::PictureFormat::Png
                                             : gen::FormatOf(e.name) == gen::PictureFormat::Jpeg ? plat::PictureFormat::Jpeg
                                                                                              : plat::PictureFormat::Bmp;
        EXPECT_EQ(plat::SniffPicture(bytes.data(), bytes.size()), expected);
        plat::Picture p;
        ASSERT_TRUE(plat::DecodePicture(bytes.data(), bytes.size(), p));
        EXPECT_EQ(p.width, e.width);
        EXPECT_EQ(p.height, e.height);
        // Zero columns means the picture has no cell grid. A row count of 0 is taken as one row,
        // so the height of a single strip is still checked.
        if (e.cells.columns > 0) {
            EXPECT_LE(e.cells.width * e.cells.columns, e.width);
            EXPECT_LE(e.cells.height * std::max(e.cells.rows, 1), e.height);
        }
        const uint32_t white = plat::Argb(255, 255, 255);
        // Drops the top byte, the alpha, so that only the colour is compared.
        const auto rgb = [](uint32_t px) { return px & 0xFFFFFFu; };
        // Lossless pictures carry the key exactly; a JPEG's may drift by a
        // step, but must land on white's 16-bit value, which is what keys.
        const bool lossy = gen::FormatOf(e.name) == gen::PictureFormat::Jpeg;
        // The exact comparison would fail on a JPEG whose white came back as 254, hence the looser
        // test for lossy pictures.
        const auto isKey = [&](uint32_t px) { return lossy ? gen::LooksWhite565(px) : rgb(px) == rgb(white); };
        // Only these two key uses depend on the top left pixel; for the others that corner may
        // have any colour.
        if (e.key == KeyUse::TopLeft || e.key == KeyUse::WhiteAndTopLeft) {
            EXPECT_TRUE(isKey(p.At(0, 0))) << std::hex << p.At(0, 0);
        }
        // A turn brings another corner to the top left, so the remaining three must hold the key
        // too.
        if (e.keyedAfterTurn) {
            EXPECT_TRUE(isKey(p.At(e.width - 1, 0)));
            EXPECT_TRUE(isKey(p.At(0, e.height - 1)));
            EXPECT_TRUE(isKey(p.At(e.width - 1, e.height - 1)));
        }
        // In a lossless keyed picture nothing but the key itself may land on
        // the key's 16-bit value, or it would turn transparent.
        if (e.key != KeyUse::None && !lossy) {
            // 16-bit colour keeps 5, 6 and 5 bits. A near-white such as (250, 253, 249) shortens
            // to 31, 63, 31, the same as pure white, and counts as a stray here.
            int strays = 0;
            for (uint32_t px : p.pixels) {
                if (rgb(px) != rgb(white) && gen::LooksWhite565(px)) {
                    ++strays;
                }
            }
            EXPECT_EQ(strays, 0);
            bool anyOpaque = false;
            for (uint32_t px : p.pixels) {
                // One pixel of another colour is enough.
                anyOpaque = anyOpaque || rgb(px) != rgb(white);
            }
            EXPECT_TRUE(anyOpaque) << "a keyed picture that is all key shows nothing";
        }
    }
}

// Items a puzzle shows carry pictures of the puzzle's own; the assembly
// parts carry the very files the puzzle turns.
TEST_F(CatalogueTest, PuzzlePiecesHaveTheirPictures) {
    // One row per kind of piece. The item's name is the prefix plus a number from 1 to count, so
    // the prefix keeps its trailing space: "Flag " and 9 give "Flag 9".
    struct Family {
        const char* item;
        int count;
        int width;
        int height;
    };
    const Family families[] = {{"Trophy ", 3, 35, 55}, {"Puzzle Cube ", 9, 34, 51}, {"Flag ", 9, 50, 49}};
    for (const Family& f : families) {
        for (int n = 1; n <= f.count; ++n) {
            const std::string name = gen::PuzzlePieceName(f.item + std::to_string(n));
            // An empty name means the item has no puzzle picture. The test stops there, as looking
            // up an empty name would only add failures.
            ASSERT_FALSE(name.empty()) << f.item << n;
            const PictureEntry& e = Picture(name);
            EXPECT_EQ(e.width, f.width) << name;
            EXPECT_EQ(e.height, f.height) << name;
            EXPECT_EQ(e.key, KeyUse::TopLeft) << name;
        }
    }
    EXPECT_EQ(gen::PuzzlePieceName("Puzzle Part 3"), "l3_puzzle3.bmp");
    EXPECT_TRUE(Picture("l3_puzzle3.bmp").keyedAfterTurn);
    // Numbers past the last piece answer an empty name: the puzzle has six parts and there are
    // three trophies. So do items without a puzzle picture of their own.
    EXPECT_EQ(gen::PuzzlePieceName("Puzzle Part 7"), "");
    EXPECT_EQ(gen::PuzzlePieceName("Trophy 4"), "");
    EXPECT_EQ(gen::PuzzlePieceName("Mystic Stones 1"), "");
    EXPECT_EQ(gen::PuzzlePieceName("Milk"), "");
}

// The hero's cells: every state has a pose of its own, and the left-facing
// cells are the right-facing ones mirrored.
TEST_F(CatalogueTest, HeroCellsShowEachStateFacingBothWays) {
    // Rendered straight to a canvas, without encoding, so cells can be compared pixel by pixel.
    const gen::Canvas sheet = gen::RenderPicture(Picture("mopsel.png"));
    // The right and bottom edges are exclusive: cell 38 runs from 1102 to 1131, which is the
    // sheet's width.
    const auto cell = [&](int c) { return sheet.Crop(29 * c, 0, 29 * c + 29, 53); };
    const auto same = [](const gen::Canvas& a, const gen::Canvas& b) { return a.Pixels() == b.Pixels(); };
    // Standing, walking, hanging, ladder, rope, pushing, jumping, landing, falling.
    const int poses[] = {0, 2, 12, 14, 20, 24, 33, 35, 36};
    for (int a : poses) {
        for (int b : poses) {
            // Takes each pair once and never compares a cell with itself; nine poses make 36
            // pairs.
            if (a < b) {
                EXPECT_FALSE(same(cell(a), cell(b))) << a << " and " << b;
            }
        }
        const std::vector<gen::Color> pixels = cell(a).Pixels();
        // A cell of nothing but the key colour would be invisible in the game, yet could still
        // differ from the other poses.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](gen::Color c) { return c != gen::kKey; }))
            << "cell " << a << " is empty";
    }
    // Each pair names a cell and its mirror image. Mirroring twice gives the cell back, so the
    // order within a pair does not matter. When a pose is redrawn, both of its cells have to
    // change together.
    const int mirrored[][2] = {{0, 11}, {1, 6}, {4, 9}, {12, 13}, {20, 17}, {24, 29}, {33, 34}, {35, 37}, {36, 38}};
    for (const auto& m : mirrored) {
        EXPECT_TRUE(same(cell(m[0]).MirroredX(), cell(m[1]))) << m[0] << " and " << m[1];
    }
    // The walk and the climb move from cell to cell.
    EXPECT_FALSE(same(cell(1), cell(3)));
    EXPECT_FALSE(same(cell(14), cell(16)));
}

// Starts from a valid entry and then spoils one thing at a time, so each refusal has a single
// cause: a name that differs only in case, a zero width, no paint function.
TEST(CatalogueAdd, RefusesDuplicatesAndEmptyEntries) {
    Catalogue c;
    PictureEntry e;
    e.name = "room.png";
    e.width = 4;
    e.height = 4;
    // Painting nothing is fine; what counts is that a function is set.
    e.paint = [](gen::Canvas&) {};
    EXPECT_TRUE(c.Add(e));
    e.name = "ROOM.PNG";
    EXPECT_FALSE(c.Add(e));
    e.name = "other.png";
    e.width = 0;
    EXPECT_FALSE(c.Add(e));
    // The width is put right again so that the missing paint function is the only reason left.
    e.width = 4;
    e.paint = nullptr;
    EXPECT_FALSE(c.Add(e));
    // Refused entries leave nothing behind: only the first picture is in the list.
    EXPECT_EQ(c.Pictures().size(), 1u);

    gen::SoundEntry s;
    s.name = "a.wav";
    s.make = [] { return gen::Silence(0.1); };
    EXPECT_TRUE(c.Add(s));
    s.name = "A.WAV";
    EXPECT_FALSE(c.Add(s));
    // Lookup ignores case as well, so the spelling used to ask need not match the one stored.
    EXPECT_NE(c.FindSound("a.WaV"), nullptr);
}

// The format comes from the name alone, in either case; no such file has to exist.
TEST(CatalogueFormat, FollowsTheExtension) {
    EXPECT_EQ(gen::FormatOf("a.jpg"), gen::PictureFormat::Jpeg);
    EXPECT_EQ(gen::FormatOf("A.JPG"), gen::PictureFormat::Jpeg);
    EXPECT_EQ(gen::FormatOf("a.bmp"), gen::PictureFormat::Bmp);
    EXPECT_EQ(gen::FormatOf("a.png"), gen::PictureFormat::Png);
}

}  // namespace
