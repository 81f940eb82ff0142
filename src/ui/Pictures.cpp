// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// A picture of the program's own, read as the PNG it is: no look at the other image formats,
// whose plugins (and libjpeg with them) would otherwise be loaded to ask each one.
QImage png(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

CornerPictures cornerPictures(const char* name, qreal devicePixelRatio)
{
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.01)), 1, 3);
    const QString path = QStringLiteral(":/quorvel/%1").arg(QString::fromLatin1(name));
    QImage picture = png(scale == 1 ? path + QStringLiteral(".png") : path + QStringLiteral("@%1x.png").arg(scale));
    picture.setDevicePixelRatio(scale);
    QImage mirror = picture.mirrored(true, false);
    mirror.setDevicePixelRatio(scale);
    return {QPixmap::fromImage(picture), QPixmap::fromImage(mirror)};
}

QIcon quorvelFirstIcon()
{
    return QIcon(QPixmap::fromImage(png(QStringLiteral(":/quorvel/icon.png"))));
}

QIcon quorvelIcon()
{
    QIcon icon = quorvelFirstIcon();
    // The sizes the build carries, from its one list.
    for (const int size : {QUORVEL_ICON_SIZES})
        icon.addPixmap(QPixmap::fromImage(png(QStringLiteral(":/quorvel/icons/quorvel-%1.png").arg(size))));
    return icon;
}
