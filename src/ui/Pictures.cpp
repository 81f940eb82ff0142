#include "Pictures.h"

#include <QImage>

CornerPictures cornerPictures()
{
    const QImage picture(QStringLiteral(":/quorvel/corner.png"));
    return {QPixmap::fromImage(picture), QPixmap::fromImage(picture.mirrored(true, false))};
}

QIcon quorvelIcon()
{
    return QIcon(QStringLiteral(":/quorvel/icon.png"));
}
