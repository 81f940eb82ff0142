#include "Pictures.h"

#include <QImage>

QPixmap cornerPicture()
{
    return QPixmap(QStringLiteral(":/quorvel/corner.png"));
}

QPixmap mirroredCornerPicture()
{
    const QImage picture(QStringLiteral(":/quorvel/corner.png"));
    return QPixmap::fromImage(picture.mirrored(true, false));
}

QIcon quorvelIcon()
{
    return QIcon(QStringLiteral(":/quorvel/icon.png"));
}
