// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Effects.h"
#include "Events.h"
#include "form/Screens.h"
#include "core/Writing.h"
#include "game/Quiz.h"

#include <array>
#include <exception>
#include <functional>

// The game behind any window: the screens, the key rules and the quiz. A window passes each
// event in (handle) and applies the effects that reach its sink, in their order; the shell
// knows which screen shows, what the check boxes, radio buttons and the edit field hold,
// which key reaches which entry and which button Enter and Escape press.
//
// An error that ends a handler (an answer that is no number, a printer or a disk that fails)
// is shown in the application's error box; what the handler had done stays. While a box the
// shell asked for is open, clicks and keys wait for nothing: they are dropped, as a modal box
// drops them; the alarm still rings.
class GameShell {
public:
    GameShell(TSessionState& session, const Clock& clock, CharacterStarts characters, Translator translate,
              EffectSink& sink);

    // Whether the shell took the event: a key it does not take is the platform's, for the
    // control that holds the focus (Tab, arrows, Space on a button, typing in ONum).
    bool handle(const Event& event);

    Screen currentScreen() const { return m_screen; }
    const Text& caption() const { return m_caption; }
    // Whether a box the shell asked for waits to be closed.
    bool boxOpen() const { return m_boxOpen; }
    bool alarmArmed() const { return m_alarmArmed; }

private:
    // Events.
    void click(ControlId control);
    bool key(const event::Key& key);
    void deliverText(const Text& text);
    void boxClosed();

    // Handlers, named after the control and event they serve or after what they do.
    void StartClick();
    void HlpBtnClick();
    void ClsHlpClick();
    void QuitClick();
    void BitBtn3Click();
    void testing(const Text& Key);
    void testing2(const Text& Key);
    void SubjectBoxClick(ControlId subjectBox);
    void SubBtnClick();
    void NumBtnClick();
    void RadioButtonClick(ControlId radioButton);
    void TimeBoxClick(ControlId timeBox);
    void TimeBtnClick();
    void Go();
    void NoBtnClick();
    void AlarmDone();
    void CheckAns();
    void afterAnswer(const AnswerOutcome& outcome);
    void NoMore();
    void ExtBtnClick();
    void Results();
    void ResBtnClick();
    void SaveResults();
    void PrtBtnClick();

    // Screens change only through these two. leave() hides the screen's controls; enter()
    // makes it the current screen, sets its caption and shows its controls.
    void leave(Screen screen);
    void enter(Screen screen);
    Text screenCaption(Screen screen) const;
    void setCaption(const Text& caption);

    void send(const Effect& effect);
    void sendHeldEcho();
    void setCaptionOf(ControlId control, const Text& caption);
    void setChecked(ControlId control, bool checked);
    void showRunningTotals();
    // A box; `then` runs once it is closed and the handler that showed it has finished.
    void showBox(MessageKind kind, const Text& text, std::function<void()> then = {});
    void showBox(const Notice& notice, std::function<void()> then = {});
    void showError(const std::exception_ptr& error);
    template <class Handler>
    void guarded(Handler&& handler);

    bool checked(ControlId control) const { return m_checked[static_cast<std::size_t>(control)]; }

    TSessionState& m_session;
    Translator m_translate;
    Writing m_writing;
    CharacterStarts m_characters;
    EffectSink& m_sink;
    Quiz m_quiz;
    Screen m_screen = Screen::Title;
    Text m_caption;
    std::array<bool, kControlCount> m_checked{};
    Text m_otherNumber; // ONum's text
    bool m_boxOpen = false;
    std::function<void()> m_afterBox;
    bool m_afterBoxDue = false; // the box is closed; what follows it waits for the handler
    int m_depth = 0;            // events being handled, one within another
    // While one insertion of several characters goes in, the window is told only the last
    // echo of the entry and the last announcement: what the entry keeps, not every prefix.
    bool m_holdingEcho = false;
    std::optional<effect::Caption> m_heldEcho;
    std::optional<effect::Announce> m_heldAnnouncement;
    bool m_alarmArmed = false;
    bool m_ended = false;
};

template <class Handler>
void GameShell::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        showError(std::current_exception());
    }
}
