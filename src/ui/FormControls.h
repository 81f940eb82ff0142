// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Controls.h"
#include "components/Alarm.h"
#include "components/Nstatln.h"
#include "form/Controls.h"

#include <QFont>

#include <functional>

// Every control and component of the window, by name, screen by screen, as the Qt widget
// that draws it. The window makes them from the form, each screen's when it is first needed,
// and owns them; a name stays null until then. Tests reach them through TForm1::controls(),
// which makes them all.
struct FormControls {
    // Gives each name the widget made for its control.
    void bindNames(const std::function<QWidget*(ControlId)>& widget);

    // Shown on every screen.
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    // Title screen.
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* OmbLine = nullptr;
    TBitBtn* Start = nullptr;
    TButton* HlpBtn = nullptr;
    TBitBtn* Quit = nullptr;
    // Help screen.
    TMemo* Memo1 = nullptr;
    TButton* ClsHlp = nullptr;
    // Name screen.
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    // Subjects screen.
    TLabel* Subject = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TButton* SubBtn = nullptr;
    // Range screen.
    TLabel* Number = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton6 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TEdit* ONum = nullptr;
    TButton* NumBtn = nullptr;
    // Time screen.
    TLabel* Time = nullptr;
    TCheckBox* CheckBox5 = nullptr;
    TCheckBox* CheckBox6 = nullptr;
    TCheckBox* CheckBox7 = nullptr;
    TCheckBox* CheckBox8 = nullptr;
    TCheckBox* CheckBox9 = nullptr;
    TCheckBox* CheckBox10 = nullptr;
    TButton* TimeBtn = nullptr;
    // Quiz screen.
    TLabel* Prob = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Crt = nullptr;
    TLabel* Wrn = nullptr;
    TLabel* Scr = nullptr;
    TLabel* Grd = nullptr;
    TButton* NoBtn = nullptr;
    TButton* ExtBtn = nullptr;
    // Results screen.
    TLabel* CorAns = nullptr;
    TLabel* WrnAns = nullptr;
    TLabel* ScrAns = nullptr;
    TLabel* GrdAns = nullptr;
    TLabel* ResName = nullptr;
    TButton* PrtBtn = nullptr;
    TBitBtn* ResBtn = nullptr;
    // Closing screen.
    TLabel* Label7 = nullptr;
    TBitBtn* BitBtn3 = nullptr;

    // Along the bottom edge of every screen.
    TNStatusLine* NStatusLine1 = nullptr;
    // Without a place on the screen: the answer's deadline.
    TAlarm* Alarm1 = nullptr;
};

// The Qt font of a font look.
QFont fontOf(const look::FontLook& look);
