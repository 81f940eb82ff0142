// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nine screens: the controls each one shows besides the two pictures and the status
// line, its caption, and the buttons that Enter and Escape press there. Every screen change
// and the key rules read this table and nothing else. The captions are the window's title,
// which the desktop shortens where it must: about 300 px.

#include "TForm1.h"

void TForm1::buildScreenTable()
{
    auto set = [this](Screen screen, const Translatable& caption, std::vector<QWidget*> controls,
                      QPushButton* defaultButton = nullptr, QPushButton* cancelButton = nullptr) {
        m_screens[static_cast<std::size_t>(screen)] = {std::move(controls), caption, defaultButton, cancelButton};
        // A default button draws the platform's default frame.
        if (defaultButton)
            defaultButton->setDefault(true);
    };
    //: Window caption of the title screen.
    set(Screen::Title, TRANSLATABLE("Quorvel", "Velquist Presents:"), {Label1, Label2, OmbLine, Start, HlpBtn, Quit},
        Start, Quit);
    //: Window caption of the help screen.
    set(Screen::Help, TRANSLATABLE("Quorvel", "Quorvel - Help"), {Memo1, ClsHlp});
    //: Window caption of the name screen.
    set(Screen::Name, TRANSLATABLE("Quorvel", "Quorvel - Your Name"), {Label3, Label4, Label5});
    //: Window caption of the subjects screen.
    set(Screen::Subjects, TRANSLATABLE("Quorvel", "Quorvel - Subjects"),
        {Subject, CheckBox1, CheckBox2, CheckBox3, CheckBox4, SubBtn}, SubBtn);
    //: Window caption of the range screen.
    set(Screen::Range, TRANSLATABLE("Quorvel", "Quorvel - Number Range"),
        {Number, RadioButton1, RadioButton2, RadioButton6, RadioButton3, RadioButton4, RadioButton5, ONum, NumBtn},
        NumBtn);
    //: Window caption of the time screen.
    set(Screen::Time, TRANSLATABLE("Quorvel", "Quorvel - Time Limit"),
        {Time, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, TimeBtn}, TimeBtn);
    //: Window caption during the quiz; the question's number (1 to 100) follows right after it.
    set(Screen::Quiz, TRANSLATABLE("Quorvel", "Quorvel - Question #"), {Prob, Label6, Crt, Wrn, Scr, Grd, NoBtn, ExtBtn},
        NoBtn, ExtBtn);
    //: Window caption of the results screen, kept on the closing screen.
    const Translatable results = TRANSLATABLE("Quorvel", "Quorvel - Results");
    set(Screen::Results, results, {CorAns, WrnAns, ScrAns, GrdAns, ResName, PrtBtn, ResBtn}, ResBtn);
    set(Screen::Closing, results, {Label7, BitBtn3}, BitBtn3);
}
