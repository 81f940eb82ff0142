// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Every label paints the window's colour behind its text.
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

void TLabel::setInitialCaption(const Text& caption)
{
    m_caption = caption;
    setText(QString::fromStdString(caption));
    m_placed = geometry();
    // Measuring the ink loads the label's face and its fallbacks: a label of a screen not yet
    // shown is measured when it first is, or when its width is set before that.
    m_roomForAccentsPending = true;
}

void TLabel::settleRoomForAccents()
{
    if (m_roomForAccentsPending)
        makeRoomForAccents();
}

void TLabel::showEvent(QShowEvent* event)
{
    settleRoomForAccents();
    QLabel::showEvent(event);
}

void TLabel::setCaption(const Text& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setText(QString::fromStdString(caption));
    makeRoomForAccents();
    fitToText();
    // Tools that follow the accessible tree see the new text. Screen readers such as Orca do
    // not speak a label's name change; the window says what matters through its announcer.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// In a window written right to left every label is a right-to-left paragraph, whatever its
// first letter: a question of digits alone, or a Latin word first, still reads from the right.
// (QLabel takes the direction from the text.)
void TLabel::paintEvent(QPaintEvent* event)
{
    if (!isRightToLeft()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setLayoutDirection(Qt::RightToLeft);
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::RightToLeft, alignment())) |
        (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextForceRightToLeft;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

void TLabel::setLabelWidth(int width)
{
    settleRoomForAccents();
    resizeKeepingLeadingEdge(QSize(width, height()));
    fitToText();
}

// A label grows and shrinks away from the edge its text starts at: the left one, or the
// right one in a window written right to left.
void TLabel::resizeKeepingLeadingEdge(QSize size)
{
    const int right = geometry().right();
    resize(size);
    if (isRightToLeft())
        move(right + 1 - width(), y());
}

int inkAboveAscent(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine laidOut = layout.createLine();
    layout.endLayout();
    if (!laidOut.isValid())
        return 0;
    const qreal baseline = laidOut.y() + laidOut.ascent();
    qreal top = 0;
    for (const QGlyphRun& run : laidOut.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k)
            top = std::min(top, positions[k].y() - baseline + face.boundingRect(glyphs[k]).top());
    }
    return static_cast<int>(std::ceil(-top)) - QFontMetrics(font).ascent();
}

// Many faces draw the accents of capitals (É, Ż, Й) above their ascent, where a label that
// is only as high as its font would cut them off. For a text with such a glyph the label
// reaches up into the room above it, and where there is none it pushes its text down; its
// baseline stays where it is placed wherever it can. A text without one keeps the label as
// it was placed.
void TLabel::makeRoomForAccents()
{
    m_roomForAccentsPending = false;
    if (!m_placed.isValid())
        m_placed = geometry();
    const QString firstLine = text().section(QLatin1Char('\n'), 0, 0);
    const int overshoot = firstLine.isEmpty() ? 0 : std::max(0, inkAboveAscent(firstLine, font()));
    const int reachUp = std::min(overshoot, std::max(m_placed.top(), 0));
    setContentsMargins(0, overshoot, 0, 0);
    setGeometry(x(), m_placed.top() - reachUp, width(), m_placed.height() + overshoot);
}

void TLabel::fitToText()
{
    if (wordWrap() || m_heldFullWidth) {
        const int fitted = wordWrap() ? heightForWidth(width()) : sizeHint().height();
        resize(width(), std::max(fitted, 0));
        if (m_bottomLimit > 0 && y() + height() > m_bottomLimit)
            move(x(), std::max(0, m_bottomLimit - height()));
        return;
    }
    resizeKeepingLeadingEdge(sizeHint());
    if (m_shrinksToWindow)
        shrinkToWindow();
}

// A text too long for the room from its place to the window's edge slides towards the other
// edge first, and only where the whole window is too narrow is it drawn smaller, a pixel at
// a time; it goes back to its place and size as soon as the text fits there again.
void TLabel::shrinkToWindow()
{
    if (!parentWidget())
        return;
    if (m_placedPixels == 0)
        m_placedPixels = font().pixelSize();
    const int room = parentWidget()->width();
    QFont face = font();
    const auto setPixels = [&](int pixels) {
        if (face.pixelSize() == pixels)
            return;
        face.setPixelSize(pixels);
        setFont(face);
    };
    setPixels(m_placedPixels);
    constexpr int kSmallest = 8;
    while (sizeHint().width() > room && face.pixelSize() > kSmallest)
        setPixels(face.pixelSize() - 1);
    const QSize size = sizeHint();
    const int placed = isRightToLeft() ? m_placed.right() + 1 - size.width() : m_placed.left();
    setGeometry(std::clamp(placed, 0, std::max(0, room - size.width())), y(), size.width(), size.height());
}

namespace {

QIcon glyphFor(TBitBtn::Kind kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == TBitBtn::Kind::Ok) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(QColor(192, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return QIcon(pixmap);
}

} // namespace

TBitBtn::TBitBtn(Kind kind, QWidget* parent) : QPushButton(parent)
{
    setIcon(glyphFor(kind));
    setIconSize(QSize(14, 14));
}

namespace {

// Qt takes a click on a check box or radio button, and reports its accessible extent, by
// the style's click rectangle: the indicator and the text. This style makes it the whole box.
class WholeBoxStyle final : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

QStyle* wholeBoxStyle()
{
    // One for the whole program; widgets keep only a guarded pointer to their style.
    static WholeBoxStyle* style = [] {
        auto* made = new WholeBoxStyle;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
}

} // namespace

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setStyle(wholeBoxStyle());
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent)
{
    setStyle(wholeBoxStyle());
    setAutoExclusive(false);
}
