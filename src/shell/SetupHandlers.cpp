// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name and the three setup screens: subjects, range of numbers and time limit.

#include "GameShell.h"
#include "form/Choices.h"

#include <algorithm>

void GameShell::testing(const Text& Key)
{
    const EntryStep step = m_quiz.typeName(Key);
    if (step.accepted) {
        leave(Screen::Name);
        enter(Screen::Subjects);
    }
    setCaptionOf(ControlId::Label4, isolatedIn(step.buffer, m_writing) + Text(kNameEntry.trailingSpaces));
    if (!step.accepted)
        send(effect::Announce{step.echo});
}

// A subject box toggles; the four are independent.
void GameShell::SubjectBoxClick(ControlId subjectBox)
{
    setChecked(subjectBox, !checked(subjectBox));
}

void GameShell::SubBtnClick()
{
    SubjectChecks subjects{};
    static_assert(kSubjectBoxes.size() == subjects.size(), "a box for every subject");
    std::transform(kSubjectBoxes.begin(), kSubjectBoxes.end(), subjects.begin(),
                   [this](ControlId box) { return checked(box); });
    const SetupOutcome outcome = m_quiz.chooseSubjects(subjects);
    if (outcome.notice)
        return showBox(*outcome.notice);
    if (outcome.passed) {
        leave(Screen::Subjects);
        enter(Screen::Range);
    }
}

void GameShell::NumBtnClick()
{
    std::optional<std::int32_t> preset;
    for (const Choice& choice : kPresetRangeChoices) {
        if (checked(choice.control))
            preset = choice.value;
    }
    const SetupOutcome outcome = m_quiz.chooseRange(preset, checked(ControlId::RadioButton5), m_otherNumber);
    const auto rest = [this, outcome] {
        if (outcome.emptyOtherNumber) {
            m_otherNumber.clear();
            send(effect::EditText{ControlId::ONum, ""});
        }
        if (outcome.passed) {
            leave(Screen::Range);
            enter(Screen::Time);
        }
    };
    if (outcome.notice)
        return showBox(*outcome.notice, rest);
    rest();
}

// The six range buttons are one group: the one clicked becomes the chosen one and the others
// are cleared. Choosing "Other : " lets a number be typed; any other range greys the field
// out again. Neither touches its text or the focus.
void GameShell::RadioButtonClick(ControlId radioButton)
{
    setChecked(radioButton, true);
    for (const ControlId other : kRangeButtons) {
        if (other != radioButton && checked(other))
            setChecked(other, false);
    }
    send(effect::Enable{ControlId::ONum, radioButton == ControlId::RadioButton5});
}

// The six time boxes act as one choice: a click toggles the box, and a box that is now
// checked becomes the only one. Clearing the others is not a click on them.
void GameShell::TimeBoxClick(ControlId timeBox)
{
    setChecked(timeBox, !checked(timeBox));
    if (!checked(timeBox))
        return;
    for (const Choice& choice : kTimeLimitChoices) {
        if (choice.control != timeBox && checked(choice.control))
            setChecked(choice.control, false);
    }
}

void GameShell::TimeBtnClick()
{
    std::optional<std::int32_t> chosen;
    for (const Choice& choice : kTimeLimitChoices) {
        if (checked(choice.control))
            chosen = choice.value;
    }
    const SetupOutcome outcome = m_quiz.chooseTime(chosen);
    if (!outcome.passed)
        return showBox(*outcome.notice);

    leave(Screen::Time);
    // The question number is in the caption while the box is open.
    setCaption(screenCaption(Screen::Quiz));
    showBox(*outcome.notice, [this] {
        enter(Screen::Quiz);
        Go();
    });
}
