// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameShell.h"

#include "core/ApplicationTitle.h"
#include "core/Overloaded.h"
#include "core/ErrorBox.h"
#include "core/MessageBoxTexts.h"
#include "game/Messages.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

//: Caption of the error boxes of the setup screens.
constexpr Translatable kErrorCaption = TRANSLATABLE("Quorvel", "Error");
//: Caption of the box "Click OKAY when you are ready to begin!".
constexpr Translatable kInformationCaption = TRANSLATABLE("Quorvel", "Information");


} // namespace

GameShell::GameShell(TSessionState& session, const Clock& clock, CharacterStarts characters, Translator translate,
                     EffectSink& sink)
    : m_session(session), m_translate(std::move(translate)), m_writing(writingOf(m_translate)), m_characters(characters), m_sink(sink),
      m_quiz(session, clock, std::move(characters), [this](BeepKind kind) { send(effect::Sound{kind}); })
{
    // A window starts on the title screen, and so does the shell: its caption is known from here.
    m_caption = screenCaption(Screen::Title);
}

bool GameShell::handle(const Event& event)
{
    if (m_ended)
        return true;
    // The event a window passes in while another is still being handled (a box closed, or
    // the alarm ringing, within a modal box's own loop) is nested in it.
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting{m_depth};
    bool taken = true;
    std::visit(Overloaded{
                   [this](const event::Click& click) {
                       if (!m_boxOpen)
                           guarded([&] { this->click(click.control); });
                   },
                   [this](const event::Edited& edit) {
                       if (edit.control == ControlId::ONum && shownOn(edit.control, m_screen))
                           m_otherNumber = edit.text;
                   },
                   [this, &taken](const event::Key& key) {
                       if (!m_boxOpen)
                           guarded([&] { taken = this->key(key); });
                   },
                   [this](const event::Composed& composed) {
                       if (!m_boxOpen)
                           guarded([&] { deliverText(composed.text); });
                   },
                   [this](const event::AlarmRang&) {
                       if (m_alarmArmed)
                           guarded([&] { AlarmDone(); });
                   },
                   [this](const event::BoxClosed&) { boxClosed(); },
                   [this](const event::WindowClosed&) {
                       // The program ends from any screen; nothing more is written.
                       m_ended = true;
                       send(effect::EndProgram{0});
                   },
               },
               event);
    // What follows a closed box runs once the handler that opened it has finished, whether
    // the window closed the box within that handler (a modal box) or later (the page).
    if (m_depth == 1) {
        while (std::exchange(m_afterBoxDue, false)) {
            if (auto then = std::exchange(m_afterBox, {}))
                guarded(then);
        }
    }
    return taken;
}

void GameShell::click(ControlId control)
{
    // A control the screen does not show takes no click, whatever a window reports.
    if (!shownOn(control, m_screen))
        return;
    using enum ControlId;
    switch (control) {
    case Start:
        return StartClick();
    case HlpBtn:
        return HlpBtnClick();
    case ClsHlp:
        return ClsHlpClick();
    case Quit:
        return QuitClick();
    case BitBtn3:
        return BitBtn3Click();
    case SubBtn:
        return SubBtnClick();
    case NumBtn:
        return NumBtnClick();
    case TimeBtn:
        return TimeBtnClick();
    case NoBtn:
        return NoBtnClick();
    case ExtBtn:
        return ExtBtnClick();
    case ResBtn:
        return ResBtnClick();
    case PrtBtn:
        return PrtBtnClick();
    case CheckBox1:
    case CheckBox2:
    case CheckBox3:
    case CheckBox4:
        return SubjectBoxClick(control);
    case RadioButton1:
    case RadioButton2:
    case RadioButton6:
    case RadioButton3:
    case RadioButton4:
    case RadioButton5:
        return RadioButtonClick(control);
    case CheckBox5:
    case CheckBox6:
    case CheckBox7:
    case CheckBox8:
    case CheckBox9:
    case CheckBox10:
        return TimeBoxClick(control);
    default:
        // Labels, pictures, the fields and the components have no click handler.
        return;
    }
}

void GameShell::boxClosed()
{
    if (!m_boxOpen)
        return;
    m_boxOpen = false;
    m_afterBoxDue = true;
}

void GameShell::send(const Effect& effect)
{
    if (m_holdingEcho) {
        if (const auto* caption = std::get_if<effect::Caption>(&effect);
            caption && (!m_heldEcho || m_heldEcho->control == caption->control)) {
            m_heldEcho = *caption;
            return;
        }
        if (const auto* announcement = std::get_if<effect::Announce>(&effect)) {
            m_heldAnnouncement = *announcement;
            return;
        }
        // Anything else comes after what was held, in its order.
        sendHeldEcho();
    }
    m_sink.apply(effect);
}

void GameShell::sendHeldEcho()
{
    if (auto echo = std::exchange(m_heldEcho, std::nullopt))
        m_sink.apply(*echo);
    if (auto announcement = std::exchange(m_heldAnnouncement, std::nullopt))
        m_sink.apply(*announcement);
}

void GameShell::setCaption(const Text& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    send(effect::WindowCaption{caption});
    // A screen reader speaks the title of a window that it sees open, not a new one.
    send(effect::Announce{caption});
}

void GameShell::setCaptionOf(ControlId control, const Text& caption)
{
    send(effect::Caption{control, caption});
}

void GameShell::setChecked(ControlId control, bool isChecked)
{
    m_checked[static_cast<std::size_t>(control)] = isChecked;
    send(effect::Check{control, isChecked});
}

void GameShell::leave(Screen screen)
{
    for (const ControlId control : screenControls(screen))
        send(effect::Hide{control});
}

void GameShell::enter(Screen screen)
{
    if (!isTransition(m_screen, screen))
        throw std::logic_error("going from screen " + std::to_string(static_cast<int>(m_screen)) + " to screen "
                               + std::to_string(static_cast<int>(screen)) + " is not allowed");
    m_screen = screen;
    setCaption(screenCaption(screen));
    for (const ControlId control : screenControls(screen))
        send(effect::Show{control});
    const TypedText typed = screenDescription(screen).typedText;
    send(effect::ComposedText{typed != TypedText::Nowhere, typed == TypedText::Answer});
}

Text GameShell::screenCaption(Screen screen) const
{
    // A window manager and a browser take a title's direction from its first letter, which is
    // often the game's name: in a right-to-left language the caption starts with a
    // right-to-left mark, so that it is laid out right to left.
    Text caption = m_writing.rightToLeft ? Text(kRightToLeftMark) : Text();
    caption += m_translate(screenDescription(screen).caption);
    if (screen == Screen::Quiz)
        caption += withDigits(std::to_string(m_session.QuestionNo), m_writing);
    return caption;
}

void GameShell::showBox(MessageKind kind, const Text& text, std::function<void()> then)
{
    const Text caption = kind == MessageKind::Error         ? m_translate(kErrorCaption)
                         : kind == MessageKind::Information ? m_translate(kInformationCaption)
                                                            : Text(kApplicationTitle);
    m_boxOpen = true;
    m_afterBox = std::move(then);
    send(effect::Box{kind, caption, text, m_translate(messages::kBoxButton)});
}

void GameShell::showBox(const Notice& notice, std::function<void()> then)
{
    showBox(notice.kind, m_translate(notice.text), std::move(then));
}

void GameShell::showError(const std::exception_ptr& error)
{
    const ErrorBox box = applicationErrorBox(error, m_translate);
    m_boxOpen = true;
    m_afterBox = {};
    send(effect::Box{MessageKind::Error, box.caption, box.text, box.button});
}

void GameShell::StartClick()
{
    leave(Screen::Title);
    enter(Screen::Name);
}

void GameShell::HlpBtnClick()
{
    leave(Screen::Title);
    enter(Screen::Help);
}

void GameShell::ClsHlpClick()
{
    // The title screen comes back as at start, except that the window, not Start, holds
    // the focus; Enter still presses Start as the default button.
    leave(Screen::Help);
    enter(Screen::Title);
}

void GameShell::QuitClick()
{
    send(effect::EndProgram{0});
}

void GameShell::BitBtn3Click()
{
    send(effect::EndProgram{0});
}
