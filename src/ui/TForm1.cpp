// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Pictures.h"
#include "core/Overloaded.h"
#include "form/Presentation.h"
#include "platform/Beeper.h"
#include "platform/Characters.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/ProgramExit.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

const Translatable TForm1::kWindowHint = windowDescription().hint;

TForm1::TForm1(TSessionState& session, FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(std::move(services)), m_writing(writingOf(platform::translateText))
{
    setLayoutDirection(m_writing.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    applyWindowLook();
    // Keys are routed in one place, whichever control holds the focus.
    installEventFilter(this);
    createStartControls();
    Alarm1->OnAlarm = [this](TAlarm*, Text) { handle(event::AlarmRang{}); };
    m_shell = std::make_unique<GameShell>(session, m_services.clock, platform::characterStarts,
                                          platform::translateText, static_cast<EffectSink&>(*this));
    setCaption(m_shell->caption());
    setAttribute(Qt::WA_InputMethodEnabled, false);

    widget(kFocusAtStart)->setFocus();
    // The opening caption is spoken with the window; the announcer starts after it.
    m_announcer = new Announcer(this, m_services.publishAccessibility);
}

TForm1::~TForm1() = default;

void TForm1::applyWindowLook()
{
    const WindowDescription& window = windowDescription();
    setObjectName(QString::fromLatin1(window.name));
    setFixedSize(window.width, window.height);
    // The icon at every size waits until the window is up (showEvent): decoding its bitmaps
    // and handing them all to the window system would hold up the first frame.
    setWindowIcon(quorvelFirstIcon());
    setStatusTip(QString::fromStdString(platform::translateText(window.hint)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(window.colour.red, window.colour.green, window.colour.blue));
    palette.setColor(QPalette::WindowText,
                     QColor(window.font.colour.red, window.font.colour.green, window.font.colour.blue));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(fontOf(window.font));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Moved to a screen of another pixel density: pictures made for that density.
    if (QWindow* window = windowHandle(); window && !m_watchingScreen) {
        connect(window, &QWindow::screenChanged, this, [this] { showPicturesForScreen(); });
        m_watchingScreen = true;
        showPicturesForScreen();
        // Once the window has been asked for (the event loop's next turn sends it on).
        QTimer::singleShot(0, this, [this] { setWindowIcon(quorvelIcon()); });
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    handle(event::WindowClosed{});
}

void TForm1::bindEvents(ControlId id, QWidget* made)
{
    if (id == ControlId::ONum) {
        connect(static_cast<QLineEdit*>(made), &QLineEdit::textEdited, this,
                [this](const QString& text) { handle(event::Edited{ControlId::ONum, text.toStdString()}); });
    }
    auto* button = qobject_cast<QAbstractButton*>(made);
    if (!button)
        return;
    // A check box or radio button reports its click alone; the game answers with its checks.
    connect(button, &QAbstractButton::clicked, this, [this, id] { handle(event::Click{id}); });
}

std::optional<ControlId> TForm1::controlOf(const QWidget* control) const
{
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (control && m_widgets[i] == control)
            return static_cast<ControlId>(i);
    }
    return std::nullopt;
}

namespace {

// Whether the key types a character, as it does on the keyboards the game was made for:
// letters, digits, punctuation, Space, control characters typed with Ctrl, and Enter,
// Backspace and Escape. Delete, Insert, the arrows, Home, End, the page keys and the
// function keys type none, whatever text the platform attaches to them (X11 gives Delete
// the text "\x7f").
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

event::Key::Kind kindOf(const QKeyEvent* key)
{
    using Kind = event::Key::Kind;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return Kind::Enter;
    if (key->key() == Qt::Key_Escape)
        return Kind::Escape;
    if (!yieldsCharacter(key))
        return Kind::Other;
    return key->key() == Qt::Key_Space ? Kind::Space : Kind::Character;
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
    const Qt::KeyboardModifiers held = key->modifiers();
    event::Key pressed{kindOf(key), key->text().toStdString(),
                       (held & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0,
                       controlOf(QApplication::focusWidget())};
    pressed.ctrl = (held & Qt::ControlModifier) != 0;
    pressed.platformShortcut = (held & Qt::MetaModifier) != 0;
    return m_shell->handle(pressed);
}

// A character composed with a dead key or committed by an input method arrives here, not
// as a key press; text still being composed is not shown.
void TForm1::inputMethodEvent(QInputMethodEvent* event)
{
    handle(event::Composed{event->commitString().toStdString()});
    event->accept();
}

void TForm1::hideControl(QWidget* control)
{
    // Qt would pass the focus on to the next control; the game's rule is that it goes
    // to the window itself.
    QWidget* focused = focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
    control->hide();
}

void TForm1::setCaption(const Text& caption)
{
    m_caption = caption;
    setWindowTitle(QString::fromStdString(caption));
}

void TForm1::apply(const Effect& effect)
{
    std::visit(Overloaded{
                   [this](const effect::Show& show) { widget(show.control)->show(); },
                   [this](const effect::Hide& hide) {
                       // A control not made yet has never shown.
                       if (QWidget* made = madeWidget(hide.control))
                           hideControl(made);
                   },
                   [this](const effect::WindowCaption& caption) { setCaption(caption.caption); },
                   [this](const effect::Caption& caption) {
                       static_cast<TLabel*>(widget(caption.control))->setCaption(caption.caption);
                   },
                   [this](const effect::Width& width) {
                       static_cast<TLabel*>(widget(width.control))->setLabelWidth(width.width);
                   },
                   [this](const effect::Check& check) {
                       auto* button = static_cast<QAbstractButton*>(widget(check.control));
                       const QSignalBlocker quiet(button);
                       button->setChecked(check.checked);
                   },
                   [this](const effect::Enable& enable) { widget(enable.control)->setEnabled(enable.enabled); },
                   [this](const effect::EditText& edit) {
                       auto* field = static_cast<TEdit*>(widget(edit.control));
                       const QSignalBlocker quiet(field);
                       field->setText(QString::fromStdString(edit.text));
                   },
                   [this](const effect::ComposedText& composed) {
                       setAttribute(Qt::WA_InputMethodEnabled, composed.accepted);
                       setInputMethodHints(composed.number ? Qt::ImhPreferNumbers : Qt::ImhNone);
                   },
                   [this](const effect::Box& box) {
                       m_services.boxes.ShowMessageBox(box.kind, box.caption, box.text, box.button);
                       // The box is modal: it is closed when it returns.
                       handle(event::BoxClosed{});
                   },
                   [this](const effect::Sound& sound) { m_services.beeper.MessageBeep(sound.kind); },
                   [this](const effect::Announce& announce) {
                       if (m_announcer)
                           m_announcer->say(QString::fromStdString(announce.text));
                   },
                   [this](const effect::ArmAlarm& arm) {
                       Alarm1->setTimeOfDay(arm.deadline.hour, arm.deadline.minute, arm.deadline.second);
                       Alarm1->setEnabled(true);
                   },
                   [this](const effect::StopAlarm&) { Alarm1->setEnabled(false); },
                   [this](const effect::WriteResults& results) {
                       writeResultsEntries(results.path, results.entries, m_services.writeProfile);
                   },
                   [this](const effect::Print& print) { printReport(m_services.printer, print.items); },
                   [this](const effect::EndProgram&) { m_services.exit.EndProgram(); },
               },
               effect);
}
