// Every record the game writes, held against the record layouts as they are
// documented: each class's fields in order and width, walked from the first
// byte to the last. A field added, dropped, widened or moved past another
// shows as a record that is longer, shorter or reads other values than were
// put in.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorTypes.h"
#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "objects/HazardActor.h"
#include "objects/MovingHazard.h"
#include "objects/PickupItem.h"
#include "objects/Waterfall.h"
#include "platform/Files.h"
#include "world/SaveFactory.h"

namespace {

// Builds an actor of each listed class, mostly through CSaveFactory, fills it with known values
// and serializes it into a scratch file. Walk then reads the raw bytes back, guided by that
// class's Layout table and not by the class's own reading code, so a matching mistake in writing
// and reading still shows. Layouts grow from shared prefixes, and their order is the byte order.
// Field names tie the parts together: the tables, the maps Walk fills, the conditions on optional
// fields and the final expectations all use the same strings, so a renamed field must change in
// each place.
enum class Width { U16, S16, F32, Str, Links, Items };

// A field of a layout; `when` names an earlier field that must not be 0 for
// this one to be present.
struct Field {
    // The key under which Walk stores the value, and the name its error message gives. It must be
    // unique within a layout, since a second field of the same name would overwrite the first in
    // the map.
    const char* name;
    // Decides how many bytes Walk takes: 2 for U16 and S16, 4 for F32, a 2-byte length and then
    // the characters for Str. Links is a count followed by two numbers a link, Items a count
    // followed by that many strings.
    Width width;
    // Must name a numeric field placed earlier in the same layout. Walk looks it up among the
    // numbers read so far, and a misspelt name reads as 0 there, so the field would be skipped
    // without a word about the name.
    const char* when = nullptr;
};
using Layout = std::vector<Field>;

// Takes the left side by value, so a shared prefix such as kActor is copied and stays as it is
// while the copy grows. The constants below build on each other and must stay in an order where
// each prefix is defined before its use.
Layout operator+(Layout a, const Layout& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The prefix of every layout here. Note the order left, right, top, bottom, which differs from a
// RECT's. With its three strings empty it takes 20 bytes, seven numbers and three lengths; the
// names the test sets for an ordinary class add 9, 9 and 10 characters, which makes 48.
const Layout kActor = {{"type", Width::U16},        {"left", Width::U16},  {"right", Width::U16},
                       {"top", Width::U16},         {"bottom", Width::U16}, {"image", Width::Str},
                       {"axis", Width::U16},        {"hidden", Width::U16}, {"sound1", Width::Str},
                       {"sound2", Width::Str}};
// Each flag stands directly before the string it governs. With no links, no required items and
// both flags 0, this part shrinks to seven 2-byte numbers, 14 bytes in all.
const Layout kUsable = kActor + Layout{{"links", Width::Links},
                                       {"required", Width::Items},
                                       {"active", Width::U16},
                                       {"oneShot", Width::U16},
                                       {"menu", Width::U16},
                                       {"hasPicture", Width::U16},
                                       {"picture", Width::Str, "hasPicture"},
                                       {"hasText", Width::U16},
                                       {"text", Width::Str, "hasText"}};
const Layout kHazard = kActor + Layout{{"damageRate", Width::F32}, {"armed", Width::U16}};
// Adds 22 bytes to a hazard: five 2-byte numbers and three floats. Direction and range are signed
// here, while the pickup and shuttle layouts read theirs unsigned.
const Layout kMoving = kHazard + Layout{{"direction", Width::S16},   {"moveMin", Width::S16},
                                        {"moveMax", Width::S16},     {"paused", Width::U16},
                                        {"pauseLength", Width::F32}, {"pauseTimer", Width::F32},
                                        {"speed", Width::F32},       {"pauseAtEnds", Width::U16}};
// The close-up name comes last, two fields after the flag that governs it. That is why a condition
// is looked up by name and not taken from the field just before.
const Layout kPickup = kActor + Layout{{"direction", Width::U16},    {"moveMin", Width::U16},
                                       {"moveMax", Width::U16},      {"name", Width::Str},
                                       {"description", Width::Str},  {"collected", Width::U16},
                                       {"hasCloseUp", Width::U16},   {"combinable", Width::U16},
                                       {"keptAfterUse", Width::U16}, {"closeUp", Width::Str, "hasCloseUp"}};
const Layout kShuttle = kActor + Layout{{"direction", Width::U16}, {"moveMin", Width::U16}, {"moveMax", Width::U16},
                                        {"running", Width::U16},   {"pausing", Width::U16}, {"pauseTimer", Width::F32}};
const Layout kPuzzle = kUsable + Layout{{"reward", Width::Str}};

// One class: its type, the level a save of it is read on (for the classes a
// type stands for), and its layout.
struct ClassCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    int type;
    int level;
    Layout layout;
    // The test calls Create this many times on one factory and keeps the last actor. On level 3, 1
    // gives the coded door and 2 the assembly puzzle, though both share one type.
    int puzzle = 1;   // the n-th close-up puzzle of its level
    // Hands the gravel pit's picture to the factory, which tells this pit from a plain one of the
    // same type.
    bool gravel = false;
};

// One entry makes one test, so a class missing here is not checked at all. Where a type stands for
// several classes, as with pits and close-up puzzles, the level, the puzzle number and the gravel
// flag pick the class.
std::vector<ClassCase> Classes() {
    return {
        {"PickupItem", TypePickupItem, 1, kPickup},
        {"LadderZone", TypeLadderZone, 1, kActor},
        {"Rope", TypeRope, 1, kActor},
        {"MovingBlock", TypeMovingBlock, 1, kShuttle},
        {"HangingBar", TypeHangingBar, 1, kShuttle},
        {"Lever", TypeLever, 1, kUsable + Layout{{"on", Width::U16}}},
        {"SwingGate", TypeSwingGate, 1,
         kActor + Layout{{"startDir", Width::S16}, {"endDir", Width::S16}, {"currentDir", Width::S16}}},
        {"Teleporter", TypeTeleporter, 1, kUsable},
        {"TeleportDestination", TypeTeleportDestination, 1, kActor},
        {"TwoStateObject", TypeTwoStateObject, 1, kUsable},
        {"Pit", TypePit, 1, kActor + Layout{{"covered", Width::U16}}},
        {"GravelPit", TypePit, 5, kActor + Layout{{"covered", Width::U16}}, 1, true},
        {"SlidingDoor", TypeSlidingDoor, 1, kUsable + Layout{{"opened", Width::U16}}},
        // Level-1 saves are restorable: the counter and the bridge keep their
        // state, as the save file leaves open.
        {"TriggerCounter", TypeTriggerCounter, 1, kUsable + Layout{{"count", Width::U16}}},
        {"HazardActor", TypeHazardActor, 1, kHazard},
        {"MovingHazard", TypeMovingHazard, 1, kMoving},
        {"Mine", TypeMine, 1, kHazard},
        {"Cannon", TypeCannon, 1, kMoving},
        {"Piston", TypePiston, 1,
         kMoving + Layout{{"baseLeft", Width::U16},
                          {"baseRight", Width::U16},
                          {"baseTop", Width::U16},
                          {"baseBottom", Width::U16},
                          {"edgeMode", Width::S16}}},
        {"DripHazard", TypeDripHazard, 1, kMoving},
        {"Wall", TypeWall, 1, kActor},
        {"RollingHazard", TypeRollingHazard, 1, kMoving},
        {"CrumblingPlatform", TypeCrumblingPlatform, 1,
         kActor + Layout{{"finished", Width::U16}, {"triggered", Width::U16}, {"crumbleFrame", Width::F32}}},
        {"TimedBlock", TypeTimedBlock, 1, kUsable + Layout{{"expiring", Width::U16}, {"timer", Width::F32}}},
        {"UsableActor", TypeUsableActor, 1, kUsable},
        {"Springboard", TypeSpringboard, 1, kActor + Layout{{"jumpHeight", Width::U16}}},
        {"BouncingHazard", TypeBouncingHazard, 1,
         kMoving + Layout{{"floorY", Width::S16},
                          {"ceilingY", Width::S16},
                          {"xFactor", Width::S16},
                          {"goingUp", Width::U16}}},
        {"RopeVariant", TypeRopeVariant, 1, kActor},
        {"AnimatedHazard", TypeAnimatedHazard, 1, kHazard},
        {"SlidingPlatform", TypeSlidingPlatform, 1,
         kUsable + Layout{{"finished", Width::U16},
                          {"platformDirection", Width::U16},
                          {"platformMin", Width::U16},
                          {"platformMax", Width::U16}}},
        {"HangingHazard", TypeHangingHazard, 1, kMoving},
        {"SavePoint", TypeSavePoint, 1, kUsable},
        {"TrophyPuzzle", TypeCloseUpPuzzle, 2, kPuzzle},
        {"CodedDoor", TypeCloseUpPuzzle, 3, kPuzzle},
        {"AssemblyPuzzle", TypeCloseUpPuzzle, 3, kPuzzle, 2},
        {"MysticStonesPuzzle", TypeCloseUpPuzzle, 4, kPuzzle},
        {"CubePuzzle", TypeCloseUpPuzzle, 5, kPuzzle},
        {"SafePuzzle", TypeCloseUpPuzzle, 5, kPuzzle, 2},
        {"FireActor", TypeFireActor, 1, kHazard},
        {"Bridge", TypeBridge, 1, kUsable + Layout{{"placed", Width::U16}}},
        {"DynamiteDoor", TypeDynamiteDoor, 4, kUsable},
        {"GasCloud", TypeGasCloud, 4, kUsable + Layout{{"damagePerSecond", Width::F32}}},
        {"SwitchCube", TypeSwitchCube, 5, kUsable + Layout{{"switchA", Width::U16}, {"switchB", Width::U16}}},
        {"LockedDoor", TypeLockedDoor, 1, kUsable},
        {"SinkingPlatform", TypeSinkingPlatform, 1,
         kActor + Layout{{"sinking", Width::U16}, {"rising", Width::U16}, {"moveMin", Width::U16},
                         {"moveMax", Width::U16}}},
        {"LadderSpot", TypeLadderSpot, 5, kUsable},
        {"Waterfall", TypeWaterfall, 1, kActor},
        {"ItemGiver", TypeItemGiver, 1, kUsable + Layout{{"itemName", Width::Str}}},
        {"PushableBlock", TypePushableBlock, 1, kActor},
        {"ExamineObject", TypeExamineObject, 1, kUsable},
        {"PatrolCreature", TypePatrolCreature, 1, kMoving},
    };
}

// What the walk read: numbers and texts by field name.
struct Walked {
    // A double holds every 16-bit number and every float exactly, so one map serves all numeric
    // widths and the expectations can compare with plain equality.
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;
    // Holds the first problem met. Empty means that the layout used up the record to its last
    // byte.
    std::string error;
};

// Moves one cursor through the bytes and the layout together. A field of the wrong width shifts
// what follows it, which shows up as a wrong value, a record that ends too early or bytes left
// over.
Walked Walk(const std::string& bytes, const Layout& layout) {
    Walked w;
    std::size_t at = 0;
    // Checks that n more bytes exist without moving the cursor. The first message is kept, because
    // later shortages only follow from it.
    auto need = [&](std::size_t n, const char* field) {
        if (at + n <= bytes.size()) return true;
        if (w.error.empty()) w.error = std::string("the record ends inside ") + field;
        return false;
    };
    // Low byte first: the bytes BC 01 give 0x01BC, which is 444. The casts to uint8_t matter where
    // char is signed, as a byte of 0x80 or more would otherwise turn negative and spoil the high
    // bits.
    auto u16 = [&](const char* field) -> int {
        if (!need(2, field)) return 0;
        const int v = static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        at += 2;
        return v;
    };
    // If the length itself cannot be read, u16 has set the error and returns 0, so the second
    // check passes and the result is an empty string. The caller must look at the error, not at
    // the text.
    auto str = [&](const char* field) {
        const int n = u16(field);
        if (!need(static_cast<std::size_t>(n), field)) return std::string();
        std::string s = bytes.substr(at, static_cast<std::size_t>(n));
        at += static_cast<std::size_t>(n);
        return s;
    };
    for (const Field& f : layout) {
        // After an error the cursor no longer matches the layout, so the walk stops and the
        // remaining fields stay absent from the maps.
        if (!w.error.empty()) break;
        // An absent optional field takes no bytes, not even a length of 0, so the cursor stays
        // where it is.
        if (f.when != nullptr && w.numbers[f.when] == 0) continue;
        switch (f.width) {
            case Width::U16: w.numbers[f.name] = u16(f.name); break;
            // Turns the raw number back into its signed value: FF FF becomes -1 and not 65535.
            case Width::S16: w.numbers[f.name] = static_cast<int16_t>(u16(f.name)); break;
            case Width::F32: {
                // This break leaves only the switch; the error test at the top of the loop then
                // ends the walk.
                if (!need(4, f.name)) break;
                float v = 0;
                // Copied byte by byte, since a float may start at any offset after strings of odd
                // length and cannot be read through a cast pointer.
                std::memcpy(&v, bytes.data() + at, 4);
                at += 4;
                w.numbers[f.name] = v;
                break;
            }
            case Width::Str: w.texts[f.name] = str(f.name); break;
            case Width::Links: {
                const int n = u16(f.name);
                w.numbers["linkCount"] = n;
                // Later links overwrite earlier ones under the same two keys, so only the last
                // pair can be compared. One link is enough for the test. The error check stops a
                // wrongly read count from looping up to 65535 times.
                for (int i = 0; i < n && w.error.empty(); ++i) {
                    w.numbers["linkRoom"] = u16(f.name);
                    w.numbers["linkActor"] = u16(f.name);
                }
                break;
            }
            case Width::Items: {
                const int n = u16(f.name);
                w.numbers["requiredCount"] = n;
                for (int i = 0; i < n && w.error.empty(); ++i) w.texts["required"] = str(f.name);
                break;
            }
        }
    }
    // Catches a field that was written but is not in the layout. One extra 16-bit number at the
    // end gives "2 bytes follow the last field".
    if (w.error.empty() && at != bytes.size())
        w.error = std::to_string(bytes.size() - at) + " bytes follow the last field";
    return w;
}

// Lets the expectations follow the layout and not the C++ class, so a value is asked for only
// where the table promises it.
bool Has(const Layout& layout, const char* name) {
    for (const Field& f : layout)
        if (std::strcmp(f.name, name) == 0) return true;
    return false;
}

// Returns an empty string when any step fails, which the test checks before walking. The graphics
// and sound pointers are null, as the actor is being written and no engine exists in this test.
std::string RecordOf(CActor& actor) {
    plat::File scratch;
    if (!scratch.OpenScratch()) return {};
    CRecordFile record(scratch);
    if (!actor.Serialize(record, 1, nullptr, nullptr)) return {};
    // After writing, the file position equals the record's length, so it has to be taken before
    // the seek back to the start.
    std::string bytes(static_cast<std::size_t>(scratch.Tell()), '\0');
    if (!scratch.Seek(0) || !scratch.Read(bytes.data(), bytes.size())) return {};
    return bytes;
}

class RecordLayout : public ::testing::TestWithParam<ClassCase> {};

TEST_P(RecordLayout, TheWrittenRecordHoldsExactlyTheDocumentedFields) {
    const ClassCase& c = GetParam();
    CSaveFactory factory(c.level);
    std::unique_ptr<CActor> actor;
    // The factory keeps count of the puzzles it has made, so the earlier ones must be created even
    // though they are thrown away at once. The waterfall is built directly because the factory
    // does not make that type.
    for (int n = 0; n < c.puzzle; ++n)
        actor = c.type == TypeWaterfall ? std::make_unique<CWaterfall>()
                                        : factory.Create(c.type, 0, c.gravel ? CSaveFactory::kGravelPitPicture : "");
    ASSERT_NE(actor, nullptr);
    ASSERT_EQ(actor->GetType(), c.type);

    // Values that tell the fields apart, wherever the class has them.
    actor->SetRect(11, 33, 222, 444);
    // The gravel pit keeps the picture by which it was chosen; other actors get a name that
    // differs from the sound names, so swapped strings would show.
    actor->SetImageName(c.gravel ? CSaveFactory::kGravelPitPicture : "image.png");
    actor->SetMoveAxis(1);
    actor->SetHidden(1);
    actor->SetSoundName("first.wav");
    actor->SetSound2Name("second.wav");
    // Each block applies to whatever derives from the class it names, so one actor can pass
    // through several of them. A setter added here needs its expectation below under the same kind
    // of condition.
    if (auto* usable = dynamic_cast<CUsableActor*>(actor.get())) {
        ASSERT_EQ(usable->AddLink(2, 5), 1);
        ASSERT_EQ(usable->AddRequiredItem("Wanted"), 1);
        usable->SetActive(1);
        usable->SetOneShot(1);
        usable->SetMenuIndex(7);
        // The flags must be 1 for the picture and the text to be present in the record; the same
        // goes for the close-up name of a pickup item.
        usable->SetHasPicture(1);
        usable->SetPictureName("picture.png");
        usable->SetHasText(1);
        usable->SetText("Some words.");
    }
    if (auto* hazard = dynamic_cast<CHazardActor*>(actor.get())) {
        hazard->SetDamageRate(2.5f);
        // The layouts call this value "armed".
        hazard->SetActive(1);
    }
    if (auto* moving = dynamic_cast<CMovingHazard*>(actor.get())) {
        moving->SetDirection(1);
        moving->SetMoveRange(12, 345);
        moving->SetPaused(1);
        // The fractions here are sums of powers of two, so they survive the trip through a 4-byte
        // float unchanged and can be compared exactly.
        moving->SetPauseLength(0.75f);
        moving->SetPauseTimer(0.25f);
        moving->SetSpeed(64.0f);
        moving->SetPauseAtEnds(1);
    }
    if (auto* item = dynamic_cast<CPickupItem*>(actor.get())) {
        item->SetDirection(1);
        item->SetMoveRange(12, 345);
        ASSERT_EQ(item->SetName("Thing"), 1);
        ASSERT_EQ(item->SetDescription("A thing."), 1);
        item->SetHasCloseUp(1);
        ASSERT_EQ(item->SetCloseUpImageName("closeup.png"), 1);
    }

    const std::string record = RecordOf(*actor);
    ASSERT_FALSE(record.empty());
    const Walked w = Walk(record, c.layout);
    // Has to pass before the lookups below, since at() throws for a field the walk never reached.
    ASSERT_EQ(w.error, "") << record.size() << " bytes";

    EXPECT_EQ(w.numbers.at("type"), c.type);
    EXPECT_EQ(w.numbers.at("left"), 11);
    EXPECT_EQ(w.numbers.at("right"), 222);
    EXPECT_EQ(w.numbers.at("top"), 33);
    EXPECT_EQ(w.numbers.at("bottom"), 444);
    EXPECT_EQ(w.numbers.at("axis"), 1);
    EXPECT_EQ(w.numbers.at("hidden"), 1);
    EXPECT_EQ(w.texts.at("sound1"), "first.wav");
    EXPECT_EQ(w.texts.at("sound2"), "second.wav");
    if (Has(c.layout, "links")) {
        EXPECT_EQ(w.numbers.at("linkCount"), 1);
        EXPECT_EQ(w.numbers.at("linkRoom"), 2);
        EXPECT_EQ(w.numbers.at("linkActor"), 5);
        EXPECT_EQ(w.texts.at("required"), "Wanted");
        EXPECT_EQ(w.numbers.at("oneShot"), 1);
        EXPECT_EQ(w.numbers.at("menu"), 7);
        EXPECT_EQ(w.texts.at("picture"), "picture.png");
        EXPECT_EQ(w.texts.at("text"), "Some words.");
    }
    if (Has(c.layout, "damageRate")) {
        EXPECT_EQ(w.numbers.at("damageRate"), 2.5);
        EXPECT_EQ(w.numbers.at("armed"), 1);
    }
    // The pause length marks a moving hazard. Direction would not do as the marker: pickups and
    // shuttles have it too, and the shuttles' values are never set by this test.
    if (Has(c.layout, "pauseLength")) {
        EXPECT_EQ(w.numbers.at("direction"), 1);
        EXPECT_EQ(w.numbers.at("moveMin"), 12);
        EXPECT_EQ(w.numbers.at("moveMax"), 345);
        EXPECT_EQ(w.numbers.at("paused"), 1);
        EXPECT_EQ(w.numbers.at("pauseLength"), 0.75);
        EXPECT_EQ(w.numbers.at("pauseTimer"), 0.25);
        EXPECT_EQ(w.numbers.at("speed"), 64.0);
        EXPECT_EQ(w.numbers.at("pauseAtEnds"), 1);
    }
    if (Has(c.layout, "closeUp")) {
        EXPECT_EQ(w.numbers.at("direction"), 1);
        EXPECT_EQ(w.numbers.at("moveMin"), 12);
        EXPECT_EQ(w.numbers.at("moveMax"), 345);
        EXPECT_EQ(w.texts.at("name"), "Thing");
        EXPECT_EQ(w.texts.at("description"), "A thing.");
        EXPECT_EQ(w.texts.at("closeUp"), "closeup.png");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, RecordLayout, ::testing::ValuesIn(Classes()),
                         [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

}  // namespace
