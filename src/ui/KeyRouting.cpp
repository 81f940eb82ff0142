// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's key rules, applied in one place to every key press on the window or on
// any of its controls:
//   1. Enter presses the focused push button, else the screen's default button;
//   2. Escape presses the screen's cancel button;
//   3. Tab, arrows and other keys without a character serve the focused control (X11 gives
//      Delete the text "\x7f", so such keys are known by the key, not by the text);
//   4. Space presses, toggles or chooses the focused button, box or radio button;
//   5. any other character (and Enter or Escape left over) goes to ONum when it has the
//      focus, else to the entry routine of the name or quiz screen, else nowhere.

#include "TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>

namespace {

bool withoutShiftCtrlAlt(const QKeyEvent* key)
{
    return (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Whether the key types a character, as it does on the keyboards the game was made for:
// letters, digits, punctuation, Space, control characters typed with Ctrl, and Enter,
// Backspace and Escape. Delete, Insert, the arrows, Home, End, the page keys and the
// function keys type none, whatever text the platform attaches to them.
bool yieldsCharacter(const QKeyEvent* key)
{
    if (key->text().isEmpty())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
    case Qt::Key_unknown: // a symbol Qt has no key code for, such as a character of another script
        return true;
    default:
        // Qt numbers the keys that have no symbol of their own from Key_Escape upwards.
        return key->key() < Qt::Key_Escape;
    }
}

} // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    QWidget* focused = QApplication::focusWidget();
    QWidget* target = focused ? focused : this;
    // A key that the focused control did not take travels up to its parents; it has
    // been routed already when it first arrived.
    if (watched != target)
        return true;
    return routeKeyPress(static_cast<QKeyEvent*>(event));
}

bool TForm1::routeKeyPress(QKeyEvent* key)
{
    QWidget* focused = QApplication::focusWidget();

    if (isEnter(key) && withoutShiftCtrlAlt(key)) {
        if (auto* pushButton = qobject_cast<QPushButton*>(focused)) {
            pushButton->click();
            return true;
        }
        if (QPushButton* defaultButton = entry(m_screen).defaultButton) {
            defaultButton->click();
            return true;
        }
    }
    if (key->key() == Qt::Key_Escape && withoutShiftCtrlAlt(key)) {
        if (QPushButton* cancelButton = entry(m_screen).cancelButton) {
            cancelButton->click();
            return true;
        }
    }

    if (!yieldsCharacter(key))
        return false;
    if (key->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(focused))
        return false;
    if (focused == ONum)
        return false;

    deliverText(key->text());
    return true;
}

// A character composed with a dead key or committed by an input method arrives here, not
// as a key press. Each committed character reaches the entry routine as a typed key
// would; text still being composed is not shown.
void TForm1::inputMethodEvent(QInputMethodEvent* event)
{
    deliverText(event->commitString());
    event->accept();
}

// Text from the keyboard reaches the entry routine one character at a time, as a reader
// sees characters: a letter with its accents or an emoji with its modifiers is one.
void TForm1::deliverText(const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = characters.toNextBoundary(); end > start; start = end, end = characters.toNextBoundary())
        deliverCharacter(text.mid(start, end - start).toStdString());
}

void TForm1::acceptComposedText(bool accept)
{
    setAttribute(Qt::WA_InputMethodEnabled, accept);
}

void TForm1::deliverCharacter(Text key)
{
    const Screen screen = currentScreen();
    if (screen != Screen::Name && screen != Screen::Quiz)
        return;
    const KeyPressHandler handler = OnKeyPress;
    guarded([this, handler, &key] { (this->*handler)(this, key); });
}
