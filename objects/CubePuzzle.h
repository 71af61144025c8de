#pragma once

#include <string>
#include <vector>

#include "objects/CloseUpPuzzle.h"

// The level-5 number cubes: the nine carried cubes stand in a tray around a
// 3 x 3 grid; a click picks a cube, a second click puts it on an empty place
// or swaps it with the cube there. OK with the grid reading 3 6 9 / 2 5 8 /
// 1 4 7 solves it: the cubes are taken and the link fires.
class CCubePuzzle : public CCloseUpPuzzle {
public:
    static constexpr int kPieces = 9;
    static constexpr int kPositions = 18;
    static constexpr int kFirstGridPosition = 9;
    // Tray slots 0 to 8 (along the bottom, then up the right side), then the
    // grid cells row by row from the top left.
    static constexpr RECT kPositionRects[kPositions] = {
        {171, 363, 214, 430}, {240, 363, 283, 430}, {309, 363, 352, 430}, {381, 363, 424, 430},
        {453, 363, 496, 430}, {527, 363, 570, 430}, {527, 265, 570, 332}, {527, 170, 570, 237},
        {527, 74, 570, 141},  {223, 108, 294, 175}, {299, 108, 370, 175}, {373, 108, 444, 175},
        {223, 183, 294, 250}, {299, 183, 370, 250}, {373, 183, 444, 250}, {223, 258, 294, 325},
        {299, 258, 370, 325}, {373, 258, 444, 325}};
    static constexpr RECT kBoardRect{163, 47, 576, 437};
    static constexpr RECT kPuzzleRect{275, 351, 290, 378};
    static constexpr int kMenuNumber = 3;
    static constexpr int kLinkRoom = 2;
    static constexpr int kLinkActor = 12;

    CCubePuzzle();
    ~CCubePuzzle() override;

    // The cubes' pictures belong to their pick-up items.
    void ReleaseImages(CGraphicsEngine& gfx) override;
    // Entry 0 opens the close-up, entry 1 reads the text.
    int Activate() override;
    HotSpotClickResult OnHotSpotClick(int index, CSoundEngine& snd) override;
    int DrawCloseUp(CGraphicsEngine& gfx) override;
    int BuildHotSpots(CLinkedList<RECT>& spots) override;
    int SetItemImage(int index, int imageId) override;
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override;

    // "Puzzle Cube 1" to "Puzzle Cube 9", the items it asks for.
    static std::vector<std::string> DefaultRequiredItems();
    // Records the rectangle {left, top, right, bottom} and appends its hot spot.
    int AddPieceHotspot(CLinkedList<RECT>& list, int left, int right, int top, int bottom);

    // The grid cell that must hold cube number (1 to 9) for the puzzle to be solved.
    static int SolvedPosition(int number);
    int PositionOf(int piece) const { return piecePositions[piece]; }
    void PlacePiece(int piece, int position) { piecePositions[piece] = position; }
    int GetSelectedPiece() const { return selectedPiece; }  // 1 to 9, 0 none
    int GetPieceImage(int piece) const { return pieceImages[piece]; }
    int GetPositionRectCount() const { return positionRectCount; }
    const RECT& GetPositionRect(int i) const { return positionRects[i]; }
    bool IsSolved() const;

private:
    // The piece standing at the position, -1 for none; a piece without a
    // picture is not there to be clicked.
    int PieceAt(int position) const;

    int boardImage = -1;
    int selectedPiece = 0;
    int piecePositions[kPieces] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int pieceImages[kPieces] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    RECT positionRects[kPositions] = {};
    int positionRectCount = 0;
};
