#pragma once

#include <cstdint>
#include <string>

#include "actors/Actor.h"
#include "core/LinkedList.h"

class CActionMenu;

// The base of every object the hero can act on: an action menu (by its
// 1-based number in the level), links to other actors, the names of the items
// that can be used on it, active and one-shot flags, an optional text and
// picture. Created as such (TypeUsableActor) it is a plain usable object.
// The virtual operations go on from those of CActor.
class CUsableActor : public CActor {
public:
    static constexpr std::size_t kMaxItemNameLength = 63;

    CUsableActor();
    ~CUsableActor() override;                                                       // 38

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;  // 3
    void OnContact(CActor* other, CFrameTimer* timer) override;                     // 36
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;  // 37

    virtual int Activate();                                                         // 39
    virtual int OnUsed();                                                           // 40
    virtual void SetOneShot(int value);                                             // 41
    virtual int IsOneShot() const;                                                  // 42
    virtual void SetActive(int value);                                              // 43
    virtual int IsActive() const;                                                   // 44
    virtual CLinkedList<std::string>& GetRequiredItems();                           // 45
    virtual CLinkedList<int32_t>& GetLinkActors();                                  // 46
    virtual CLinkedList<int32_t>& GetLinkRooms();                                   // 47
    virtual void SetHasText(int value);                                             // 48
    virtual int HasText() const;                                                    // 49
    virtual void SetText(const std::string& value);                                 // 50
    virtual const std::string& GetText() const;                                     // 51
    virtual void SetHasPicture(int value);                                          // 52
    virtual int HasPicture() const;                                                 // 53
    virtual void SetPictureName(const std::string& name);                           // 54
    virtual const std::string& GetPictureName() const;                              // 55
    virtual void SetPictureId(int id);                                              // 56
    virtual int GetPictureId() const;                                               // 57
    virtual void SetMenuIndex(int16_t index);                                       // 58
    virtual int GetMenuIndex() const;                                               // 59
    virtual void SetMenu(CActionMenu* value);                                       // 60
    virtual CActionMenu* GetMenu() const;                                           // 61
    // 1-based room and actor numbers.
    virtual int AddLink(int room, int actor);                                       // 62
    // 0 also for a name longer than kMaxItemNameLength.
    virtual int AddRequiredItem(const std::string& name);                           // 63

    void ClearLists();

protected:
    CLinkedList<int32_t> linkActors;  // 1-based actor numbers
    CLinkedList<int32_t> linkRooms;   // 1-based room numbers, parallel to linkActors
    CLinkedList<std::string> requiredItems;
    int16_t menuIndex = 0;            // 1-based, 0 none
    CActionMenu* menu = nullptr;      // not owned: the game's menu list holds it
    int oneShot = 1;
    int active = 1;
    int hasText = 0;
    int hasPicture = 0;
    int pictureId = -1;
    std::string pictureName;
    std::string text;
};

// The payload of the index-th node (0-based), or null past the end.
template <class T>
T* GetListEntry(const CLinkedList<T>& list, int index) {
    return list.Get(index);
}
