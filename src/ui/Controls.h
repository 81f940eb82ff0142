// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class QStyle;

// The window's kinds of control. Most are Qt's own; the label, the bitmap button and the
// check and radio boxes add the behaviour the game's screens rely on.

using TButton = QPushButton;
using TEdit = QLineEdit;
using TMemo = QPlainTextEdit;
using TImage = QLabel;

// How far a line's ink reaches above the font's ascent (negative: it stays below), laid out
// as a label lays it out: shaped, so that marks stacked above a letter (Thai tone marks over
// a vowel) sit where they are drawn, and in whichever face draws each character.
int inkAboveAscent(const QString& line, const QFont& font);

// A label whose caption is a UTF-8 text. When the caption changes the label fits its size
// to the text, keeping the edge its text starts at (the left one, the right one in a window
// written right to left); a word-wrapping label keeps its width and fits its
// height, and a label held at full width keeps its width too.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    const Text& Caption() const { return m_caption; }
    void setCaption(const Text& caption);

    // The caption given by the form, shown as it is without fitting the size.
    void setInitialCaption(const Text& caption);
    void setHeldFullWidth(bool held) { m_heldFullWidth = held; }
    void setBottomLimit(int limit) { m_bottomLimit = limit; }
    void setShrinksToWindow(bool shrinks) { m_shrinksToWindow = shrinks; }
    void setLabelWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void settleRoomForAccents();
    void fitToText();
    void makeRoomForAccents();
    void resizeKeepingLeadingEdge(QSize size);
    void shrinkToWindow();

    Text m_caption;
    bool m_heldFullWidth = false;
    int m_bottomLimit = 0;
    bool m_shrinksToWindow = false;
    int m_placedPixels = 0; // the font size the form gave, before any shrinking
    QRect m_placed; // where the form put the label, before any room for accents
    bool m_roomForAccentsPending = false;
};

// A push button with a stock glyph beside its caption: a check mark for the OK kind,
// a cross for the Cancel kind.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Ok, Cancel };
    TBitBtn(Kind kind, QWidget* parent);
};

// A check box and a radio button that a click anywhere in their box chooses, not only on the
// indicator and the text, and whose accessible extent is the whole box. A press that is
// released outside the box does nothing, as with any button. A click (by the pointer, Space
// or an assistive tool) only reports itself: the game decides what every box then shows, so
// neither ticks itself, and the radio buttons form no group of Qt's own.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent);

protected:
    void nextCheckState() override {}
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent);

protected:
    void nextCheckState() override {}
};
