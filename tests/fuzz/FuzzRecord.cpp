// The actor record reader of every class a save file can hold. The first byte
// picks the class by its tag, the second the level (the close-up puzzle's
// class follows from it); the rest is the record. A record that reads writes
// back to bytes that read again and write back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "actors/Actor.h"
#include "actors/RecordFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"
#include "world/SaveFactory.h"

namespace {

constexpr int kTypes = 46;

// A written record starts with its tag, which the loader reads to choose the
// class; reading starts after it.
int ReadRecord(CActor& actor, const std::string& path, bool tagged) {
    plat::File file;
    FUZZ_CHECK(file.OpenRead(path));
    CRecordFile in(file);
    if (tagged) {
        uint16_t tag = 0;
        FUZZ_CHECK(in.ReadU16(tag) == 1);
        FUZZ_CHECK(tag == actor.GetType());
    }
    return actor.Serialize(in, 0, nullptr, nullptr);
}

std::string WriteRecord(CActor& actor, const std::string& path) {
    {
        plat::File file;
        FUZZ_CHECK(file.OpenWrite(path));
        CRecordFile out(file);
        FUZZ_CHECK(actor.Serialize(out, 1, nullptr, nullptr) == 1);
        FUZZ_CHECK(file.Close());
    }
    return fuzz::ReadWhole(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static ScratchDir scratch;
    if (size < 2) return 0;
    const int type = data[0] % kTypes;
    const int level = 1 + data[1] % 5;
    std::unique_ptr<CActor> actor = CSaveFactory(level).Create(type);
    if (actor == nullptr) return 0;
    FUZZ_CHECK(actor->GetType() == type);

    const std::string input = scratch / "in.rec";
    FUZZ_CHECK(fuzz::WriteInput(input, data + 2, size - 2));
    const int result = ReadRecord(*actor, input, false);
    FUZZ_CHECK(result == 0 || result == 1);
    if (!result) return 0;

    const std::string once = WriteRecord(*actor, scratch / "once.rec");
    std::unique_ptr<CActor> again = CSaveFactory(level).Create(type);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(ReadRecord(*again, scratch / "once.rec", true) == 1);
    FUZZ_CHECK(WriteRecord(*again, scratch / "twice.rec") == once);
    return 0;
}
