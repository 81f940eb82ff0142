// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three setup screens: subjects, range of numbers and time limit.

#include "TForm1.h"
#include "game/Setup.h"

void TForm1::bindSetupHandlers()
{
    auto onClick = [this](QAbstractButton* control, void (TForm1::*handler)(QObject*)) {
        connectClick(control, handler);
    };
    // A radio button's handler runs when it becomes the chosen one, by click, Space or arrows.
    auto onChosen = [this](QAbstractButton* control, void (TForm1::*handler)(QObject*)) {
        connect(control, &QAbstractButton::toggled, this, [this, control, handler](bool chosen) {
            if (chosen)
                guarded([&] { (this->*handler)(control); });
        });
    };
    onClick(SubBtn, &TForm1::SubBtnClick);
    onClick(NumBtn, &TForm1::NumBtnClick);
    onClick(TimeBtn, &TForm1::TimeBtnClick);
    onChosen(RadioButton1, &TForm1::RadioButton1Click);
    onChosen(RadioButton2, &TForm1::RadioButton2Click);
    onChosen(RadioButton3, &TForm1::RadioButton3Click);
    onChosen(RadioButton4, &TForm1::RadioButton4Click);
    onChosen(RadioButton5, &TForm1::RadioButton5Click);
    onChosen(RadioButton6, &TForm1::RadioButton6Click);
    onClick(CheckBox5, &TForm1::CheckBox5Click);
    onClick(CheckBox6, &TForm1::CheckBox6Click);
    onClick(CheckBox7, &TForm1::CheckBox7Click);
    onClick(CheckBox8, &TForm1::CheckBox8Click);
    onClick(CheckBox9, &TForm1::CheckBox9Click);
    onClick(CheckBox10, &TForm1::CheckBox10Click);
}

void TForm1::SubBtnClick(QObject*)
{
    const SetupOutcome outcome =
        m_quiz.chooseSubjects({CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked()});
    if (outcome.box)
        showBox(*outcome.box);
    if (outcome.passed) {
        leave(Screen::Subjects);
        enter(Screen::Range);
    }
}

void TForm1::NumBtnClick(QObject*)
{
    const std::array<TRadioButton*, 5> presets = {RadioButton1, RadioButton2, RadioButton6, RadioButton3,
                                                  RadioButton4};
    std::optional<std::size_t> preset;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i]->isChecked())
            preset = i;
    }
    const SetupOutcome outcome = m_quiz.chooseRange(preset, RadioButton5->isChecked(), ONum->text().toStdString());
    if (outcome.box)
        showBox(*outcome.box);
    if (outcome.emptyOtherNumber)
        ONum->clear();
    if (outcome.passed) {
        leave(Screen::Range);
        enter(Screen::Time);
    }
}

// Choosing "Other : " lets a number be typed; any other range greys the field out again.
// Neither touches its text or the focus.
void TForm1::RadioButton5Click(QObject*)
{
    ONum->setEnabled(true);
}

void TForm1::RadioButton1Click(QObject*)
{
    ONum->setEnabled(false);
}

void TForm1::RadioButton2Click(QObject*)
{
    ONum->setEnabled(false);
}

void TForm1::RadioButton3Click(QObject*)
{
    ONum->setEnabled(false);
}

void TForm1::RadioButton4Click(QObject*)
{
    ONum->setEnabled(false);
}

void TForm1::RadioButton6Click(QObject*)
{
    ONum->setEnabled(false);
}

std::array<TCheckBox*, 6> TForm1::timeBoxes() const
{
    return {CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10};
}

// The six time boxes act as one choice. The click has already toggled the box; a box that
// is now checked becomes the only one. Clearing the others is not a click on them.
void TForm1::chooseOnlyTime(TCheckBox* clicked)
{
    if (!clicked->isChecked())
        return;
    for (TCheckBox* box : timeBoxes()) {
        if (box != clicked)
            box->setChecked(false);
    }
}

void TForm1::CheckBox5Click(QObject*)
{
    chooseOnlyTime(CheckBox5);
}

void TForm1::CheckBox6Click(QObject*)
{
    chooseOnlyTime(CheckBox6);
}

void TForm1::CheckBox7Click(QObject*)
{
    chooseOnlyTime(CheckBox7);
}

void TForm1::CheckBox8Click(QObject*)
{
    chooseOnlyTime(CheckBox8);
}

void TForm1::CheckBox9Click(QObject*)
{
    chooseOnlyTime(CheckBox9);
}

void TForm1::CheckBox10Click(QObject*)
{
    chooseOnlyTime(CheckBox10);
}

void TForm1::TimeBtnClick(QObject*)
{
    const auto boxes = timeBoxes();
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked())
            chosen = i;
    }
    const SetupOutcome outcome = m_quiz.chooseTime(chosen);
    if (!outcome.passed) {
        showBox(*outcome.box);
        return;
    }

    leave(Screen::Time);
    // The question number is in the caption while the box is open.
    setCaption(screenCaption(Screen::Quiz));
    showBox(*outcome.box);
    enter(Screen::Quiz);
    OnKeyPress = &TForm1::testing2;
    Go();
}
