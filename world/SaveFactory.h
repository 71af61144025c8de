#pragma once

#include <memory>

class CActor;

// Makes the actors of one save file by their tags: the level file's classes,
// plus those the per-level set-up makes. A close-up puzzle (type 32) takes its
// class from the saved level and, on levels 3 and 5, from the order of the
// puzzle records in the file, so one factory serves one file.
class CSaveFactory {
public:
    explicit CSaveFactory(int level) : level(level) {}

    // Null when the tag has no class in a save file or the object cannot be had.
    std::unique_ptr<CActor> Create(int type);

    // Whether a saved actor of this type gets its menu by its menu number.
    static bool TakesMenu(int type);

private:
    int level;
    int closeUpsSeen = 0;
};
