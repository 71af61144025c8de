#pragma once

#include <memory>
#include <string>

class CActor;

// Makes the actors of one save file by their tags: the level file's classes,
// plus those the per-level set-up makes. A close-up puzzle (type 32) takes its
// class from the saved level and, on levels 3 and 5, from the order of the
// puzzle records in the file, so one factory serves one file.
class CSaveFactory {
public:
    explicit CSaveFactory(int level) : level(level) {}

    static constexpr const char* kGravelPitPicture = "hole.png";

    // Null when the tag has no class in a save file or the object cannot be had.
    // A pit (type 11) needs its room (0-based) and the picture name its
    // record holds: the level-5 gravel pit is told from plain pits by them.
    std::unique_ptr<CActor> Create(int type, int room = -1, const std::string& imageName = {});

    // The set-up's gravel pit: level 5, room 0, picture "hole.png".
    static bool IsGravelPit(int level, int room, const std::string& imageName);

    // Whether a saved actor of this type gets its menu by its menu number.
    static bool TakesMenu(int type);

private:
    int level;
    int closeUpsSeen = 0;
};
