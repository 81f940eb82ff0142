// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QImage>

#include <algorithm>
#include <cmath>

CornerPictures cornerPictures(const char* name, qreal devicePixelRatio)
{
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.01)), 1, 3);
    const QString path = QStringLiteral(":/quorvel/%1").arg(QString::fromLatin1(name));
    QImage picture(scale == 1 ? path + QStringLiteral(".png") : path + QStringLiteral("@%1x.png").arg(scale));
    picture.setDevicePixelRatio(scale);
    QImage mirror = picture.mirrored(true, false);
    mirror.setDevicePixelRatio(scale);
    return {QPixmap::fromImage(picture), QPixmap::fromImage(mirror)};
}

QIcon quorvelIcon()
{
    QIcon icon(QStringLiteral(":/quorvel/icon.png"));
    // The sizes the build carries, from its one list.
    for (const int size : {QUORVEL_ICON_SIZES})
        icon.addFile(QStringLiteral(":/quorvel/icons/quorvel-%1.png").arg(size), QSize(size, size));
    return icon;
}
