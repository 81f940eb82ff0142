// The window's key rules, applied in one place to every key press on the window or on
// any of its controls:
//   1. Enter presses the focused push button, else the screen's default button;
//   2. Escape presses the screen's cancel button;
//   3. Tab, arrows and other keys without a character serve the focused control;
//   4. Space presses, toggles or chooses the focused button, box or radio button;
//   5. any other character (and Enter or Escape left over) goes to ONum when it has the
//      focus, else to the entry routine of the name or quiz screen, else nowhere.

#include "TForm1.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>

namespace {

bool withoutShiftCtrlAlt(const QKeyEvent* key)
{
    return (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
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

namespace {

// At most one button of each kind is shown at a time.
QPushButton* firstShown(const std::vector<QPushButton*>& buttons)
{
    for (QPushButton* control : buttons) {
        if (!control->isHidden())
            return control;
    }
    return nullptr;
}

} // namespace

bool TForm1::routeKeyPress(QKeyEvent* key)
{
    QWidget* focused = QApplication::focusWidget();

    if (isEnter(key) && withoutShiftCtrlAlt(key)) {
        if (auto* pushButton = qobject_cast<QPushButton*>(focused)) {
            pushButton->click();
            return true;
        }
        if (QPushButton* defaultButton = firstShown(m_defaultButtons)) {
            defaultButton->click();
            return true;
        }
    }
    if (key->key() == Qt::Key_Escape && withoutShiftCtrlAlt(key)) {
        if (QPushButton* cancelButton = firstShown(m_cancelButtons)) {
            cancelButton->click();
            return true;
        }
    }

    const QString text = key->text();
    if (text.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (key->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(focused))
        return false;
    if (focused == ONum)
        return false;

    deliverCharacter(platform::toCp1252Char(text.toUcs4().value(0)));
    return true;
}

void TForm1::deliverCharacter(char key)
{
    const Screen screen = currentScreen();
    if (screen != Screen::Name && screen != Screen::Quiz)
        return;
    const KeyPressHandler handler = OnKeyPress;
    guarded([this, handler, &key] { (this->*handler)(this, key); });
}
