/*
 * Checks the binary records of actors, usable objects, menus and the hero, without engines, so
 * that names are read but nothing is loaded. Objects are written with Serialize(out, 1, ...) and
 * read back with Serialize(in, 0, ...), and the bytes in between are compared, cut short or
 * replaced. A good record must give the same fields back; a damaged one must fail the read. Actor
 * records begin with a type tag that the reader takes off first, while menu records have none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "PlainActor.h"
#include "support/RecordFixture.h"
#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "world/Hero.h"

namespace {

// The rectangle has negative and large values that still fit a signed 16-bit field. The position
// is set last and differs from the rectangle's corner, so a read that took it from anywhere else
// would show.
void Fill(CActor& actor) {
    actor.SetRect(-5, -12, 40, 30000);
    actor.SetMoveAxis(AxisVertical);
    actor.SetHidden(1);
    actor.SetImageName("block.png");
    actor.SetSoundName("start.wav");
    actor.SetSound2Name("stop.wav");
    // Not part of the record.
    actor.SetDirection(1);
    actor.SetMoveRange(3, 9);
    actor.SetPosition(7.5f, 8.5f);
}

// Compares the stored fields only; position, direction and range may differ after a round trip.
void ExpectSameRecord(const CActor& a, const CActor& b) {
    const RECT ra = a.GetRect(), rb = b.GetRect();
    EXPECT_EQ(ra.left, rb.left);
    EXPECT_EQ(ra.top, rb.top);
    EXPECT_EQ(ra.right, rb.right);
    EXPECT_EQ(ra.bottom, rb.bottom);
    EXPECT_EQ(a.GetMoveAxis(), b.GetMoveAxis());
    EXPECT_EQ(a.IsHidden(), b.IsHidden());
    EXPECT_EQ(a.GetImageName(), b.GetImageName());
    EXPECT_EQ(a.GetSoundName(), b.GetSoundName());
    EXPECT_EQ(a.GetSound2Name(), b.GetSound2Name());
}

// The loader reads the tag to choose the class; Serialize starts after it.
template <class T>
bool ReadTagged(CRecordFile& in, T& actor, int wantTag) {
    // A file too short for the tag returns false before the actor is touched. A wrong tag is
    // reported as a test failure, but the read goes on.
    uint16_t tag = 0;
    if (!in.ReadU16(tag)) return false;
    EXPECT_EQ(tag, wantTag);
    return actor.Serialize(in, 0, nullptr, nullptr) == 1;
}

using ActorRecord = RecordTest;

TEST_F(ActorRecord, RoundTripKeepsTheRecordAndNegativeCoordinates) {
    PlainActor written(TypeWall);
    Fill(written);
    ASSERT_TRUE(WriteFile("a.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));

    PlainActor read(TypeWall);
    ASSERT_TRUE(ReadFile("a.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeWall); }));
    ExpectSameRecord(written, read);
    // In the file this is the 16-bit value 0xFFFB, which would come back as 65531 if the sign were
    // lost.
    EXPECT_EQ(read.GetRect().left, -5);
    // The position comes from the rectangle; direction and range are not stored.
    EXPECT_FLOAT_EQ(read.GetX(), -5.0f);
    EXPECT_FLOAT_EQ(read.GetY(), -12.0f);
    EXPECT_EQ(read.GetDirection(), 0);
    EXPECT_EQ(read.GetMoveMax(), 0);
    // Without engines nothing is loaded.
    EXPECT_EQ(read.GetImageId(), -1);
    EXPECT_EQ(read.GetSoundId(), -1);
}

// Numbers take two bytes, low byte first, and a name is its length followed by its bytes. The
// rectangle set as left 1, top 2, right 3, bottom 4 is therefore stored as 1, 3, 2, 4.
TEST_F(ActorRecord, LayoutIsLeftRightTopBottomAndNamesWithoutTerminator) {
    PlainActor written(TypeRope);
    written.SetRect(1, 2, 3, 4);
    written.SetImageName("ab");
    ASSERT_TRUE(WriteFile("a.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> want = {3, 0,  1, 0, 3, 0, 2, 0, 4, 0,  // tag, left, right, top, bottom
                                       2, 0,  'a', 'b',                // image name
                                       0, 0,  0, 0,                    // axis, hidden
                                       0, 0,  0, 0};                   // no sounds
    EXPECT_EQ(Bytes("a.rec"), want);
}

// A name of length 0 does not clear the field it is read into, so an object that is reused keeps
// its old name.
TEST_F(ActorRecord, EmptyNamesLeaveTheFieldsAsTheyWere) {
    PlainActor written;
    written.SetRect(0, 0, 10, 10);
    ASSERT_TRUE(WriteFile("a.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    PlainActor read;
    read.SetImageName("kept.png");
    ASSERT_TRUE(ReadFile("a.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeWall); }));
    EXPECT_EQ(read.GetImageName(), "kept.png");
    EXPECT_EQ(read.GetSoundName(), "");
}

// Every cut fails the read; a cut inside a traced field sends exactly one trace.
TEST_F(ActorRecord, TruncatedRecordsFailWithTheirTrace) {
    PlainActor written;
    Fill(written);
    ASSERT_TRUE(WriteFile("full.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> full = Bytes("full.rec");
    // Tag 2, rectangle 8, length 2 and the 9 bytes of block.png make 21, and the axis ends at 23.
    // Cuts at 2 to 22 must therefore send one trace, and those from 23 to 45, in the hidden flag
    // or the sound names, fail without one.
    const std::size_t nameEnd = 2 + 8 + 2 + written.GetImageName().size();
    const std::size_t axisEnd = nameEnd + 2;

    // Starts at 2 because a cut inside the tag would stop ReadTagged before Serialize is reached.
    for (std::size_t cut = 2; cut < full.size(); ++cut) {
        PutBytes("cut.rec", full, cut);
        PlainActor read;
        ::testing::internal::CaptureStderr();
        const bool ok = ReadFile("cut.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeWall); });
        const std::string trace = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok) << "cut at " << cut;
        const int traces = cut < axisEnd ? 1 : 0;
        EXPECT_EQ(CountOf(trace, "Read error.\n"), traces) << "cut at " << cut << ": " << trace;
        if (traces == 1) {
            // "<source>(<line>): Read error.\n", the source by its place in
            // the project, not where the build machine kept it.
            EXPECT_EQ(trace.rfind("actors/Actor.cpp(", 0), 0u) << trace;
            EXPECT_NE(trace.find("): Read error.\n"), std::string::npos) << trace;
        }
    }
}

TEST_F(ActorRecord, OversizedAndUnsafeNamesFailTheRead) {
    struct Case {
        const char* what;
        uint16_t length;
        std::string bytes;
    } const cases[] = {
        {"length beyond the 255-byte field", 300, std::string(300, 'a')},
        {"length beyond the file", 40, "short.png"},
        {"path out of the cache", 9, "../x.png"},
        {"absolute path", 6, "/x.png"},
        {"control byte", 5, std::string("a\nb.p", 5)},
    };
    for (const Case& c : cases) {
        // Tag 20, the wall, and the rectangle 1, 2, 3, 4. The name's length follows low byte
        // first, so 300 becomes 44, 1.
        std::vector<uint8_t> bytes = {20, 0, 1, 0, 2, 0, 3, 0, 4, 0};
        bytes.push_back(static_cast<uint8_t>(c.length & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c.length >> 8));
        bytes.insert(bytes.end(), c.bytes.begin(), c.bytes.end());
        // The space that axis, hidden flag and two empty sound names take in a record. For the
        // claimed length of 40 the file holds just 9 + 8 = 17 more bytes, so that read runs off
        // the end.
        for (int i = 0; i < 8; ++i) bytes.push_back(0);
        PutBytes("bad.rec", bytes, bytes.size());

        PlainActor read;
        ::testing::internal::CaptureStderr();
        const bool ok = ReadFile("bad.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeWall); });
        const std::string trace = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(read.GetImageName(), "") << c.what;
        EXPECT_EQ(CountOf(trace, "Read error.\n"), 1) << c.what;
    }
}

TEST_F(ActorRecord, FailedWritesAreReported) {
    PlainActor actor;
    Fill(actor);
    CUsableActor usable;
    CActionMenu menu;
    menu.AddItem("Use", MenuItemEnabled);
    CHero hero;
    // Creates the file empty, since it has to exist before it can be opened for reading.
    PutBytes("readonly.rec", {}, 0);

    // A file opened for reading refuses every write.
    plat::File file;
    ASSERT_TRUE(file.OpenRead(Path("readonly.rec")));
    CRecordFile out(file);
    EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 0);
    EXPECT_EQ(usable.Serialize(out, 1, nullptr, nullptr), 0);
    EXPECT_EQ(menu.Serialize(out, 1), 0);
    EXPECT_EQ(hero.Serialize(out, 1, nullptr, nullptr), 0);
    EXPECT_EQ(out.WriteString("x"), 0);
}

using UsableRecord = RecordTest;

TEST_F(UsableRecord, RoundTripKeepsLinksItemsFlagsTextAndPicture) {
    CUsableActor written;
    Fill(written);
    // Rooms and actors of the links are kept in two lists, and entries with the same index belong
    // together: entry 0 is room 1, actor 3.
    written.AddLink(1, 3);
    written.AddLink(2, 1);
    written.AddRequiredItem("Key");
    // The item name of 64 bytes is refused further down, so 63 is the longest that passes.
    written.AddRequiredItem(std::string(63, 'k'));
    // A new object is active and one-shot, so both flags are set the other way here; a read that
    // skipped them would be noticed.
    written.SetActive(0);
    written.SetOneShot(0);
    written.SetMenuIndex(-2);
    written.SetHasPicture(1);
    written.SetPictureName("note.png");
    written.SetHasText(1);
    written.SetText("A note.");
    ASSERT_TRUE(WriteFile("u.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));

    CUsableActor read;
    ASSERT_TRUE(ReadFile("u.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeUsableActor); }));
    ExpectSameRecord(written, read);
    ASSERT_EQ(read.GetLinkRooms().GetCount(), 2);
    ASSERT_EQ(read.GetLinkActors().GetCount(), 2);
    EXPECT_EQ(*GetListEntry(read.GetLinkRooms(), 0), 1);
    EXPECT_EQ(*GetListEntry(read.GetLinkActors(), 0), 3);
    EXPECT_EQ(*GetListEntry(read.GetLinkRooms(), 1), 2);
    EXPECT_EQ(*GetListEntry(read.GetLinkActors(), 1), 1);
    EXPECT_EQ(GetListEntry(read.GetLinkActors(), 2), nullptr);
    ASSERT_EQ(read.GetRequiredItems().GetCount(), 2);
    EXPECT_EQ(*GetListEntry(read.GetRequiredItems(), 0), "Key");
    EXPECT_EQ(read.IsActive(), 0);
    EXPECT_EQ(read.IsOneShot(), 0);
    EXPECT_EQ(read.GetMenuIndex(), -2);  // sign-extended
    EXPECT_EQ(read.HasPicture(), 1);
    EXPECT_EQ(read.GetPictureName(), "note.png");
    EXPECT_EQ(read.GetPictureId(), -1);
    EXPECT_EQ(read.HasText(), 1);
    EXPECT_EQ(read.GetText(), "A note.");
}

// Pins the sixteen bytes after the actor part for an object with default values. Without a picture
// only its flag is stored, with no name, whereas the text flag brings a length even when the text
// is empty.
TEST_F(UsableRecord, PlainObjectReadsBackLikeANewOne) {
    CUsableActor written;
    written.SetHasText(1);  // with an empty text: length 0, no bytes
    ASSERT_TRUE(WriteFile("u.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> bytes = Bytes("u.rec");
    // tail: links 0, items 0, active 1, one-shot 1, menu 0, picture 0, text 1, length 0
    const std::vector<uint8_t> tail = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    CUsableActor read;
    ASSERT_TRUE(ReadFile("u.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeUsableActor); }));
    EXPECT_EQ(read.GetLinkActors().GetCount(), 0);
    EXPECT_EQ(read.GetRequiredItems().GetCount(), 0);
    EXPECT_EQ(read.HasText(), 1);
    EXPECT_EQ(read.GetText(), "");
    EXPECT_EQ(read.HasPicture(), 0);
}

TEST_F(UsableRecord, BadExtensionsFailTheRead) {
    CUsableActor base;
    ASSERT_TRUE(WriteFile("base.rec", [&](CRecordFile& out) { return base.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> baseBytes = Bytes("base.rec");
    // The actor part of a record with empty names, 20 bytes: tag, rectangle, image name length,
    // axis and hidden flag, two sound name lengths. It is valid, so a failure below comes from the
    // extension.
    const std::vector<uint8_t> head(baseBytes.begin(), baseBytes.begin() + 2 + 8 + 2 + 4 + 4);

    struct Case {
        const char* what;
        // The bytes that follow the actor part. The case cut inside a link announces two links,
        // gives the number 1 and ends halfway through the next number.
        std::vector<uint8_t> extension;
        bool ok;
    } const cases[] = {
        {"count of 32768 reads as none", {0x00, 0x80, 0x00, 0x80, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, true},
        {"item name of 64 bytes", [] {
             // No links, then one item whose name length is 64. The name and the remaining fields
             // are all there, so only the length can fail the read.
             std::vector<uint8_t> e = {0, 0, 1, 0, 64, 0};
             e.insert(e.end(), 64, 'x');
             e.insert(e.end(), {1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
             return e;
         }(), false},
        {"text of 256 bytes", [] {
             // The last two bytes, 0 and 1, are the length 256, low byte first. All 256 bytes of
             // text follow, so it is the limit that stops the read and not the end of the file.
             std::vector<uint8_t> e = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1};
             e.insert(e.end(), 256, 't');
             return e;
         }(), false},
        {"cut inside a link", {2, 0, 1, 0, 1}, false},
        {"cut before the text flag", {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}, false},
        {"picture name out of the cache", {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 5, 0, '.', '.', '/', 'p', 'x', 0, 0},
         false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = head;
        bytes.insert(bytes.end(), c.extension.begin(), c.extension.end());
        PutBytes("bad.rec", bytes, bytes.size());
        CUsableActor read;
        const bool ok = ReadFile("bad.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeUsableActor); });
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(read.GetText(), "") << c.what;
    }
}

using MenuRecord = RecordTest;

// Each entry is stored as text length, text and state, with 0 for disabled, 1 for enabled and 2
// for highlighted. Reset and SelectNext put the highlight on the second entry, so all three states
// reach the file.
TEST_F(MenuRecord, RoundTripKeepsTextsAndStatesTwoIncluded) {
    CActionMenu written;
    written.AddItem("Use item", MenuItemEnabled);
    written.AddItem("Read", MenuItemEnabled);
    written.AddItem("", MenuItemDisabled);  // empty after a text
    written.Reset();
    written.SelectNext();  // entry 1 highlighted
    ASSERT_EQ(written.GetItem(1)->GetState(), MenuItemHighlighted);
    ASSERT_TRUE(WriteFile("m.rec", [&](CRecordFile& out) { return written.Serialize(out, 1) == 1; }));

    // The count 3 comes first. The last entry has length 0 and no text bytes, and must read back
    // empty instead of keeping the text of the entry before it.
    const std::vector<uint8_t> want = {3, 0, 8, 0, 'U', 's', 'e', ' ', 'i', 't', 'e', 'm', 1, 0,
                                       4, 0, 'R', 'e', 'a', 'd', 2, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes("m.rec"), want);

    CActionMenu read;
    ASSERT_TRUE(ReadFile("m.rec", [&](CRecordFile& in) { return read.Serialize(in, 0) == 1; }));
    ASSERT_EQ(read.GetItemCount(), 3);
    EXPECT_EQ(read.GetItem(0)->GetText(), "Use item");
    EXPECT_EQ(read.GetItem(1)->GetState(), MenuItemHighlighted);
    EXPECT_EQ(read.GetItem(2)->GetText(), "");
    EXPECT_EQ(read.GetSelection(), -1);  // a save keeps the states, not the selection
    // The stored highlight belongs to no selection, so Reset has to turn entry 1 back to enabled
    // as it selects entry 0.
    read.Reset();
    EXPECT_EQ(read.GetItem(1)->GetState(), MenuItemEnabled);
    EXPECT_EQ(read.GetSelection(), 0);
}

TEST_F(MenuRecord, ShortAndOversizedRecordsFail) {
    CActionMenu written;
    written.AddItem("Open", MenuItemEnabled);
    written.AddItem("Close", MenuItemEnabled);
    ASSERT_TRUE(WriteFile("m.rec", [&](CRecordFile& out) { return written.Serialize(out, 1) == 1; }));
    const std::vector<uint8_t> full = Bytes("m.rec");
    // A menu record has no tag, so the cuts start at 0. The full record is 2 + 8 + 9 = 19 bytes,
    // and even the last state byte missing must fail.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        PutBytes("cut.rec", full, cut);
        CActionMenu read;
        EXPECT_FALSE(ReadFile("cut.rec", [&](CRecordFile& in) { return read.Serialize(in, 0) == 1; })) << cut;
    }

    std::vector<uint8_t> big = {1, 0, 0, 1};  // one entry, text length 256
    big.insert(big.end(), 256, 'x');
    big.insert(big.end(), {1, 0});
    PutBytes("big.rec", big, big.size());
    CActionMenu read;
    EXPECT_FALSE(ReadFile("big.rec", [&](CRecordFile& in) { return read.Serialize(in, 0) == 1; }));
    // The entry with the refused text must not be left behind half read.
    EXPECT_EQ(read.GetItemCount(), 0);
}

using HeroRecord = RecordTest;

TEST_F(HeroRecord, RoundTripKeepsStateFacingAndEnergy) {
    CHero written;
    written.SetRect(100, 200, 117, 230);
    written.SetState(HeroOnLadder);
    written.SetFacing(FacingLeft);
    written.SetEnergy(42.25f);
    ASSERT_TRUE(WriteFile("h.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> bytes = Bytes("h.rec");
    // Tag, rectangle, image name length and its 10 bytes, axis, hidden flag, two empty sound
    // names, then state, facing and energy at four bytes each: 42 in all.
    ASSERT_EQ(bytes.size(), 2u + 8 + 2 + 10 + 2 + 2 + 2 + 2 + 12);
    EXPECT_EQ(bytes[0], 0);  // tag TypeHero

    CHero read;
    ASSERT_TRUE(ReadFile("h.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeHero); }));
    EXPECT_EQ(read.GetState(), HeroOnLadder);
    EXPECT_EQ(read.GetFacing(), FacingLeft);
    EXPECT_FLOAT_EQ(read.GetEnergy(), 42.25f);
    EXPECT_EQ(read.GetRect().left, 100);
    EXPECT_EQ(read.GetImageName(), "mopsel.png");
}

TEST_F(HeroRecord, ImpossibleValuesFailTheRead) {
    CHero written;
    ASSERT_TRUE(WriteFile("h.rec", [&](CRecordFile& out) { return written.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> full = Bytes("h.rec");
    // State, facing and energy are the last 12 bytes, so the rest of a good record can be kept and
    // only these replaced.
    const std::size_t tail = full.size() - 12;

    // Puts three chosen values behind the unchanged front of the record, each as four bytes, low
    // byte first. State -1 becomes four bytes of 0xFF.
    auto withTail = [&](int32_t state, int32_t facing, float energy) {
        std::vector<uint8_t> bytes(full.begin(), full.begin() + static_cast<long>(tail));
        uint32_t e;
        // Copies the float's bit pattern, which a cast to an integer would not keep; NaN and
        // infinity have to reach the file as they are.
        std::memcpy(&e, &energy, 4);
        for (uint32_t v : {static_cast<uint32_t>(state), static_cast<uint32_t>(facing), e})
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    } const cases[] = {
        {"negative energy is a state of play", withTail(HeroStanding, FacingRight, -5.0f), true},
        {"state 8", withTail(8, FacingRight, 50.0f), false},
        {"state -1", withTail(-1, FacingRight, 50.0f), false},
        {"facing 2", withTail(HeroStanding, 2, 50.0f), false},
        {"energy NaN", withTail(HeroStanding, FacingRight, std::numeric_limits<float>::quiet_NaN()), false},
        {"energy infinite", withTail(HeroStanding, FacingRight, std::numeric_limits<float>::infinity()), false},
        {"cut in the energy", std::vector<uint8_t>(full.begin(), full.end() - 1), false},
    };
    for (const Case& c : cases) {
        PutBytes("bad.rec", c.bytes, c.bytes.size());
        CHero read;
        const bool ok = ReadFile("bad.rec", [&](CRecordFile& in) { return ReadTagged(in, read, TypeHero); });
        EXPECT_EQ(ok, c.ok) << c.what;
        if (!c.ok) {
            // 100 is the energy of a new hero, so a refused record must not leave its own value
            // behind, even when the state or facing was at fault.
            EXPECT_FLOAT_EQ(read.GetEnergy(), 100.0f) << c.what;
        }
    }
}

}  // namespace
