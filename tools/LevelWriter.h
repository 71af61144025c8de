#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "platform/Types.h"

class CRecordFile;

// Builds a level file in code with the game's own record writers: the hero's
// start, the action menus (numbered from 1 in the order they are added) and up
// to four rooms with their background, walls and actors.
class CLevelWriter {
public:
    static constexpr int kMaxRooms = 4;

    void SetHeroStart(int x, int y) {
        heroX = x;
        heroY = y;
    }

    // The new menu; its number is the menu count after the call.
    CActionMenu& AddMenu();
    int GetMenuCount() const { return static_cast<int>(menus.size()); }

    // The 0-based room index, or -1 when four rooms exist already.
    int AddRoom(const std::string& background);
    int GetRoomCount() const { return static_cast<int>(rooms.size()); }
    // 1, or 0 for a room that does not exist.
    int AddWall(int room, const RECT& wall);
    // Takes the actor; answers its 1-based number in the room (the number a
    // link names it by), or 0 for a room that does not exist.
    int AddActor(int room, std::unique_ptr<CActor> actor);
    // The actor at the 0-based index, or null.
    CActor* GetActor(int room, int index) const;

    // Writes the whole level; 0 when a write fails.
    int Write(CRecordFile& file) const;
    // Writes the level file at path through a temporary file beside it, so a
    // failed write leaves no half-written level behind.
    int WriteFile(const std::string& path) const;

private:
    struct Room {
        std::string background;
        std::vector<RECT> walls;
        std::vector<std::unique_ptr<CActor>> actors;
    };

    int heroX = 0;
    int heroY = 0;
    std::vector<std::unique_ptr<CActionMenu>> menus;
    std::vector<Room> rooms;
};
