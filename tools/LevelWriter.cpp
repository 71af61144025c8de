/*
 * Collects the parts of a level in memory, then writes them out in one pass. Walls and actors are
 * attached to a room by its index, so the room has to be added before them. Write sets the record
 * order: a zero word, the hero's start, the menus, then the rooms with their background, walls and
 * actors, each list led by its count. WriteFile runs Write on a file that is committed only after
 * success.
 */
#include "tools/LevelWriter.h"

#include "actors/RecordFile.h"
#include "platform/Files.h"

CActionMenu& CLevelWriter::AddMenu() {
    // Held by pointer, so the reference handed out stays valid when the vector grows.
    menus.push_back(std::make_unique<CActionMenu>());
    return *menus.back();
}

int CLevelWriter::AddRoom(const std::string& background) {
    if (GetRoomCount() >= kMaxRooms) return -1;
    rooms.push_back(Room{});
    rooms.back().background = background;
    return GetRoomCount() - 1;
}

int CLevelWriter::AddWall(int room, const RECT& wall) {
    if (room < 0 || room >= GetRoomCount()) return 0;
    rooms[room].walls.push_back(wall);
    return 1;
}

int CLevelWriter::AddActor(int room, std::unique_ptr<CActor> actor) {
    if (room < 0 || room >= GetRoomCount() || actor == nullptr) return 0;
    rooms[room].actors.push_back(std::move(actor));
    // The size after the push is the 1-based number: the first actor gets 1, while GetActor finds
    // it at index 0.
    return static_cast<int>(rooms[room].actors.size());
}

CActor* CLevelWriter::GetActor(int room, int index) const {
    if (room < 0 || room >= GetRoomCount()) return nullptr;
    const auto& actors = rooms[room].actors;
    if (index < 0 || index >= static_cast<int>(actors.size())) return nullptr;
    return actors[index].get();
}

int CLevelWriter::Write(CRecordFile& file) const {
    // Counts are 16-bit in the file.
    if (menus.size() > 0xFFFF) return 0;
    if (!file.WriteU16(0) || !file.WriteU16(heroX) || !file.WriteU16(heroY)) return 0;
    if (!file.WriteU16(static_cast<int32_t>(menus.size()))) return 0;
    for (const auto& menu : menus)
        if (!menu->Serialize(file, 1)) return 0;
    if (!file.WriteU16(static_cast<int32_t>(rooms.size()))) return 0;
    for (const Room& room : rooms) {
        // Earlier records are already out when this fails; WriteFile then abandons the file.
        if (room.walls.size() > 0xFFFF || room.actors.size() > 0xFFFF) return 0;
        if (!file.WriteString(room.background)) return 0;
        if (!file.WriteU16(static_cast<int32_t>(room.walls.size()))) return 0;
        for (const RECT& wall : room.walls)
            if (!file.WriteRect(wall)) return 0;
        if (!file.WriteU16(static_cast<int32_t>(room.actors.size()))) return 0;
        for (const auto& actor : room.actors)
            if (!actor->Serialize(file, 1, nullptr, nullptr)) return 0;
    }
    return 1;
}

int CLevelWriter::WriteFile(const std::string& path) const {
    plat::AtomicFile out;
    if (!out.Open(path)) return 0;
    CRecordFile file(out.Out());
    if (!Write(file)) {
        out.Abandon();
        return 0;
    }
    return out.Commit() ? 1 : 0;
}
