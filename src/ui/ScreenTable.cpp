// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine screens: the controls each one shows besides the two pictures and the status
// line, its caption, and the buttons that Enter and Escape press there. Every screen change
// and the key rules read this table and nothing else.

#include "TForm1.h"

#include <QtGlobal>

void TForm1::buildScreenTable()
{
    auto set = [this](Screen screen, const char* caption, std::vector<QWidget*> controls,
                      QPushButton* defaultButton = nullptr, QPushButton* cancelButton = nullptr) {
        m_screens[static_cast<std::size_t>(screen)] = {std::move(controls), caption, defaultButton, cancelButton};
        // A default button draws the platform's default frame.
        if (defaultButton)
            defaultButton->setDefault(true);
    };
    set(Screen::Title, QT_TRANSLATE_NOOP("Quorvel", "Velquist Presents:"), {Label1, Label2, OmbLine, Start, HlpBtn, Quit}, Start, Quit);
    set(Screen::Help, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Help"), {Memo1, ClsHlp});
    set(Screen::Name, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Your Name"), {Label3, Label4, Label5});
    set(Screen::Subjects, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Subjects"), {Subject, CheckBox1, CheckBox2, CheckBox3, CheckBox4, SubBtn}, SubBtn);
    set(Screen::Range, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Number Range"),
        {Number, RadioButton1, RadioButton2, RadioButton6, RadioButton3, RadioButton4, RadioButton5, ONum, NumBtn},
        NumBtn);
    set(Screen::Time, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Time Limit"),
        {Time, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, TimeBtn}, TimeBtn);
    // The caption is followed by the question number.
    set(Screen::Quiz, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Question #"), {Prob, Label6, Crt, Wrn, Scr, Grd, NoBtn, ExtBtn}, NoBtn, ExtBtn);
    set(Screen::Results, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Results"), {CorAns, WrnAns, ScrAns, GrdAns, ResName, PrtBtn, ResBtn}, ResBtn);
    // The closing screen keeps the results screen's caption.
    set(Screen::Closing, QT_TRANSLATE_NOOP("Quorvel", "Quorvel - Results"), {Label7, BitBtn3}, BitBtn3);
}
