#pragma once

#include <QIcon>
#include <QPixmap>

// The corner picture of the window (107 x 55, on the window's slate blue), its
// left-to-right mirror for the other corner, and the window's icon.
struct CornerPictures {
    QPixmap left;
    QPixmap right; // the left one mirrored, pixel for pixel
};
CornerPictures cornerPictures();
QIcon quorvelIcon();
