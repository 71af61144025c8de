#pragma once

#include "objects/CloseUpPuzzle.h"

// The level-3 picture in six parts: the pictures of the six carried "Puzzle
// Part" items become loose parts on the board, dragged with the mouse and
// turned in quarter turns until each lies at its place the right way round.
// OK then takes the items and fires the link. No picture in the room: its
// rectangle is where the hero reaches it.
class CAssemblyPuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kParts = 6;
    static constexpr int kTurns = 4;
    static constexpr int kRotateIndex = kFirstOwnIndex;
    static constexpr RECT kRotateSpot{34, 228, 92, 286};
    static constexpr RECT kRotateHighlight{42, 247, 87, 264};
    static constexpr RECT kRotatePanelRect{25, 210, 107, 299};
    static constexpr RECT kBoardRect{143, 36, 583, 445};
    static constexpr RECT kTextRect{146, 420, 582, 446};
    static constexpr RECT kDragBounds{122, 35, 605, 445};
    static constexpr RECT kPuzzleRect{510, 280, 530, 310};
    static constexpr int kMenuNumber = 7;
    // The solved puzzle opens actor 32 of room 2 (both 1-based).
    static constexpr int kLinkRoom = 2;
    static constexpr int kLinkActor = 32;
    // Where each part's top-left corner must lie, edges included.
    static constexpr RECT kTargets[kParts] = {
        {290, 162, 308, 180}, {237, 273, 255, 291}, {237, 201, 255, 219},
        {261, 162, 280, 180}, {329, 262, 347, 280}, {357, 162, 375, 180},
    };
    static constexpr POINT kStartPoints[kParts] = {{400, 250}, {350, 200}, {240, 100},
                                                   {170, 90},  {140, 270}, {200, 110}};
    static constexpr int kStartTurns[kParts] = {3, 3, 1, 2, 3, 2};

    CAssemblyPuzzle();
    ~CAssemblyPuzzle() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    // Picks, selects or releases the part under the mouse.
    void BeginDrag(int x, int y, CGraphicsEngine& gfx, CSoundEngine& snd) override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    // Moves the dragged part by this frame's mouse movement, then the board.
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    int SetItemImage(int index, int imageId) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;

    // "Puzzle Part 1" to "Puzzle Part 6".
    static std::string PartItemName(int part);
    // "l3_puzzle1.bmp" to "l3_puzzle6.bmp".
    static std::string PartPictureName(int part);
    // Whether t quarter turns count as right for the part.
    static bool IsRightTurn(int part, int turns);

    POINT GetPartPosition(int part) const { return partPositions[part]; }
    int GetPartTurns(int part) const { return partRotations[part]; }
    int GetSelectedPart() const { return selectedPart; }
    int GetPartImage(int part, int turns) const { return partImages[part][turns]; }
    // The part's picture as it lies now; empty when it has none.
    RECT PartRect(const CGraphicsEngine& gfx, int part) const;

private:
    // The part's picture at its quarter turns; -1 while it has none (its
    // item not handed over): such a part is neither drawn nor picked.
    int CurrentImage(int part) const;
    bool IsSolved() const;

    int boardImage = -1;
    int rotateHoverImage = -1;
    int rotatePanelImage = -1;
    int partImages[kParts][kTurns];
    int partRotations[kParts] = {};
    int selectedPart = -1;
    int assembleTextImage = -1;
    POINT partPositions[kParts] = {};
    // The unturned pictures, loaded before their turned copies so that a
    // load by name finds the unturned one.
    int plainImages[kParts];
};
