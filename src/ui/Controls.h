// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SessionState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// The window's kinds of control. Most are Qt's own; the label and the bitmap button
// add the behaviour the game's screens rely on.

using TButton = QPushButton;
using TCheckBox = QCheckBox;
using TRadioButton = QRadioButton;
using TEdit = QLineEdit;
using TMemo = QPlainTextEdit;
using TImage = QLabel;

// A label whose caption is a Windows-1252 text. When the caption changes the label fits
// its size to the text, keeping its left edge; a word-wrapping label keeps its width and
// fits its height, and a label held at full width keeps its width too.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);

    void setCaption(const Text& caption);
    const Text& caption() const { return m_caption; }

    // The caption given by the form, shown as it is without fitting the size.
    void setInitialCaption(const Text& caption);
    void setHeldFullWidth(bool held) { m_heldFullWidth = held; }
    void setLabelWidth(int width);

private:
    void fitToText();

    Text m_caption;
    bool m_heldFullWidth = false;
};

// A push button with a stock glyph beside its caption: a check mark for the OK kind,
// a cross for the Cancel kind.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Ok, Cancel };
    TBitBtn(Kind kind, QWidget* parent);
};
