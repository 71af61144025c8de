#pragma once

#include "platform/Picture.h"
#include "platform/Types.h"

// The bitmap every picture is decoded into (32-bit pixels, 0xAARRGGBB, rows
// from the top), with quarter turns for the puzzles that show tiles in four
// orientations.
class CRotatableBitmap : public plat::Picture {
public:
    CRotatableBitmap() = default;
    virtual ~CRotatableBitmap() = default;

    // Turns clockwise by 90, 180 or 270 degrees, chosen by bands of angles
    // (46-135, 136-225, 226-315; 1-45 and 316-359 leave it as it is). -1 for
    // angles of 0 or less and 360 or more; 1 when the bitmap was made anew at
    // a changed size; else 0.
    int Rotate(int angle, COLORREF background);
    // Turns clockwise by any angle in degrees (negative: the other way) about
    // the picture's centre, nearest pixel, onto a bitmap just large enough
    // for the turned picture; the corners it leaves are background (alpha
    // 0). Quarter turns give what Rotate gives. -1 when the new bitmap
    // cannot be had (nothing changed); 1 when the size changed; else 0.
    int RotateAnyAngle(double degrees, COLORREF background);
    void CopyToWork();

    // The pixel transform: a source pixel (u, t) of a W x H picture goes to
    // column ax*u + ay*t + ox*(W'-1), row bx*u + by*t + oy*(H'-1).
    static void FlipTransformX(int& ax, int& ay, int& bx, int& by, int& ox, int& oy);
    static void FlipTransformY(int& ax, int& ay, int& bx, int& by, int& ox, int& oy);
    static void SwapTransformAxes(int& ax, int& ay, int& bx, int& by, int& ox, int& oy);

    int rotated[2] = {0, 0};
    plat::Picture workBitmap;
};
