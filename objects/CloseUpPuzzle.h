#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "actors/UsableActor.h"
#include "core/LinkedList.h"
#include "platform/Types.h"

namespace plat {
class Clock;
}

// A puzzle's answer to a click on one of its close-up's hot spots; the
// close-up screen carries it out.
enum HotSpotClickResult : int {
    ClickNone = 0,
    ClickLeave = 1,             // back to play
    ClickAccepted = 2,          // the screen clicks; the close-up stays open
    ClickSolved = 3,            // required items taken, links fired
    ClickSolvedWithReward = 4,  // reward item given, required items taken
};

// The base of the full-screen close-up puzzles (type 32): the close-up
// screen drives them through the operations below. Every close-up shows the
// same background with go back (hot spot 0) and OK (hot spot 1); a puzzle's
// own hot spots follow from index 2. A solved puzzle turns itself inactive,
// so the hero can no longer target it.
class CCloseUpPuzzle : public CUsableActor {
public:
    static constexpr std::size_t kMaxRewardNameLength = 127;
    static constexpr RECT kGoBackSpot{34, 383, 92, 441};
    static constexpr RECT kOkSpot{34, 305, 92, 363};
    static constexpr int kGoBackIndex = 0;
    static constexpr int kOkIndex = 1;
    static constexpr int kFirstOwnIndex = 2;

    CCloseUpPuzzle();
    ~CCloseUpPuzzle() override;

    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The usable-object record and the reward name. After a read with engines
    // the puzzle loads its resources in restoring mode, keeping the record's
    // rectangle, image, menu, links and items.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    // Every puzzle's first menu entry opens its close-up.
    int Activate() override;

    virtual int IsDragging() const;                                                  // 64
    virtual void DragTo(int x, int y);                                               // 65
    virtual void BeginDrag(int x, int y, CGraphicsEngine& gfx, CSoundEngine& snd);   // 66
    virtual void EndDrag(int x, int y);                                              // 67
    virtual const std::string& GetRewardItemName() const;                            // 68
    virtual void SetRewardItemName(const std::string& name);                         // 69
    virtual HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd);         // 70
    virtual int DrawCloseUp(CGraphicsEngine& gfx);                                   // 71
    // Empties the list first, so every opening gives the same indices.
    virtual int BuildHotSpots(CLinkedList<RECT>& spots);                             // 72
    virtual int LoadCloseUpImages(CGraphicsEngine& gfx, CSoundEngine& snd);          // 73
    // The picture of the carried item matching required item index.
    virtual int SetItemImage(int index, int imageId) = 0;                            // 74
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) = 0;  // 75

    // Appends RECT {left, top, right, bottom}: note the order of the arguments.
    static int AddHotSpot(CLinkedList<RECT>& list, int left, int right, int top, int bottom);
    void SetHoverIndex(int index) { hoverIndex = index; }
    int GetHoverIndex() const { return hoverIndex; }
    void SetClickSound(int id) { clickSound = id; }
    // The clock the puzzle's pauses after a click sleep on; none: no pause.
    void SetPauseClock(plat::Clock* clock) { pauseClock = clock; }

    POINT GetDragStart() const { return dragStart; }
    POINT GetDragPrevious() const { return dragPrevious; }
    POINT GetDragCurrent() const { return dragCurrent; }

protected:
    // The four corners of the 10 x 10 selection picture, drawn keyed into
    // the destinations top-right, top-left, bottom-right, bottom-left.
    int DrawCorners(CGraphicsEngine& gfx, const RECT (&destinations)[4]) const;
    // The corners just inside (left, top)-(right, bottom).
    int DrawCornersInside(CGraphicsEngine& gfx, const RECT& r) const;
    // The puzzle's own click: once, unless it is still playing.
    void PlayClick(CSoundEngine& snd) const;
    void Pause(int milliseconds) const;
    // A puzzle made afresh takes its fixed place in the room, its menu and
    // the items it asks for; 0 when an item cannot be added.
    int TakeFixedPlace(const RECT& place, int menu, const std::vector<std::string>& items);

    int backgroundImage = -1;
    int okImage = -1;
    int goBackImage = -1;
    int selectImage = -1;
    int clickSound = -1;
    int hoverIndex = -1;
    std::string rewardItemName;
    int dragging = 0;
    POINT dragStart{};
    POINT dragPrevious{};
    POINT dragCurrent{};
    plat::Clock* pauseClock = nullptr;
};
