// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>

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

namespace {

// The icon's bitmaps, each read when it is asked for and not kept: the window system is
// handed a copy of every size as the icon is set, and holding them all as well would only
// weigh on the game's memory.
class IconBitmaps final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new IconBitmaps; }
    QString key() const override { return QStringLiteral("QuorvelIconBitmaps"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return QSize(side, side);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        if (side <= 0)
            return {};
        // The smallest bitmap at least as large (there is one: side is at most the largest),
        // drawn down where it is larger.
        const int chosen = *std::lower_bound(std::begin(kSizes), std::end(kSizes), side);
        QImage image = png(QStringLiteral(":/quorvel/icons/quorvel-%1.png").arg(chosen));
        if (chosen != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(image));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

private:
    static constexpr int kSizes[] = {QUORVEL_ICON_SIZES}; // the build's list, smallest first

    // As large as asked for within the largest bitmap: never drawn up.
    static int sideFor(const QSize& size)
    {
        return std::min({size.width(), size.height(), kSizes[std::size(kSizes) - 1]});
    }
};

} // namespace

QIcon quorvelIcon()
{
    return QIcon(new IconBitmaps);
}
