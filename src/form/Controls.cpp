// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls: names, kinds, places, fonts, captions, hints, Tab places and the
// screen that shows each one. Each text carries, for the translators, where it shows and the
// room it has: a button's caption has its width less the frame (and less the glyph of an OK
// or Exit button with one), a check box's or radio button's text its width less the box it
// is ticked in, and a hint the status line's message panel, about 390 px at 11 px.

#include "Controls.h"

#include <algorithm>
#include <vector>

namespace {

using look::FontLook;
using On = Shown::On;

constexpr Shown on(Screen screen)
{
    return {On::OneScreen, screen};
}
constexpr Shown kEveryScreen{On::EveryScreen, Screen::Title};
constexpr Shown kNoScreen{On::NoScreen, Screen::Title};

constexpr FontLook kChoiceFont{look::kWindowText, 13, true};
constexpr FontLook kTotalsFont{look::kWhite, 13, true};
constexpr FontLook kSetupPromptFont{look::kLime, 11, true};

constexpr bool inControlIdOrder(const std::array<ControlDescription, kControlCount>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id != static_cast<ControlId>(i))
            return false;
    }
    return true;
}

const std::array<ControlDescription, kControlCount>& table()
{
    using enum ControlId;
    using enum ControlKind;
    static constexpr std::array<ControlDescription, kControlCount> controls = {{
        // The question lies beneath the two pictures, which lie beneath everything else.
        {.id = Prob, .name = "Prob", .kind = Label, .bounds = {0, 0, 474, 55},
         .font = {look::kAqua, 48, false, kQuestionFace}, .shown = on(Screen::Quiz), .startText = StartText::OwnName,
         .align = Align::Centre, .heldFullWidth = true},
        {.id = Image1, .name = "Image1", .kind = Image, .bounds = {0, 0, 105, 55}, .font = {}, .shown = kEveryScreen,
         //: Accessible name of the two pictures in the top corners of the window.
         .accessibleName = TRANSLATABLE("Quorvel", "Quorvel picture")},
        {.id = Image2, .name = "Image2", .kind = Image, .bounds = {366, 0, 107, 55}, .font = {}, .shown = kEveryScreen,
         .accessibleName = TRANSLATABLE("Quorvel", "Quorvel picture")},

        // Labels, beneath the windowed controls.
        {.id = Label1, .name = "Label1", .kind = Label, .bounds = {104, 0, 262, 55},
         .font = {look::kAqua, 48, false, kTitleFace}, .shown = on(Screen::Title),
         //: Title screen: the game's name in large script across the top. Room: 262 px at 48 px.
         .caption = TRANSLATABLE("Quorvel", "Quorvel"), .align = Align::Centre},
        {.id = Label2, .name = "Label2", .kind = Label, .bounds = {-2, 56, 475, 23},
         .font = {look::kLime, 16, false, kVersionFace}, .shown = on(Screen::Title),
         //: Title screen, under the name. Room: 475 px at 16 px.
         .caption = TRANSLATABLE("Quorvel", "Version 3.1"), .align = Align::Centre},
        {.id = OmbLine, .name = "OmbLine", .kind = Label, .bounds = {0, 80, 473, 20},
         .font = {look::kAqua, 15, false, kVersionFace}, .shown = on(Screen::Title),
         //: Title screen, the line above the buttons. "Ombrel" is the name of the makers and stays as it is.
         //: Room: 473 px at 15 px, one line.
         .caption = TRANSLATABLE("Quorvel", "Another educational postcardware program from the \"Ombrel\"."),
         .align = Align::Centre},
        {.id = Label3, .name = "Label3", .kind = Label, .bounds = {102, 0, 269, 20}, .font = {look::kWindowText, 16, true},
         .shown = on(Screen::Name),
         //: Name screen, the prompt at the top. Room: 269 px at 16 px bold, one line.
         .caption = TRANSLATABLE("Quorvel", "Please Type Your Name:"), .align = Align::Centre},
        // A long name in a wide script would run off the window: the echo shrinks to fit.
        {.id = Label4, .name = "Label4", .kind = Label, .bounds = {180, 52, 6, 20}, .font = {look::kYellow, 16, true},
         .shown = on(Screen::Name), .startText = StartText::Empty, .shrinksToWindow = true},
        {.id = Label5, .name = "Label5", .kind = Label, .bounds = {2, 111, 471, 16}, .font = {look::kWhite, 13},
         .shown = on(Screen::Name),
         //: Name screen, the hint along the bottom. Room: 471 px at 13 px, one line.
         .caption = TRANSLATABLE("Quorvel", "Press [ENTER] when you are finished typing your name."),
         .align = Align::Centre},
        {.id = Subject, .name = "Subject", .kind = Label, .bounds = {100, 0, 273, 19}, .font = kSetupPromptFont,
         .shown = on(Screen::Subjects),
         //: Subjects screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
         .caption = TRANSLATABLE("Quorvel", "Select the subjects for this session:"), .align = Align::Centre,
         .wordWrap = true},
        {.id = Number, .name = "Number", .kind = Label, .bounds = {100, 0, 273, 17}, .font = kSetupPromptFont,
         .shown = on(Screen::Range),
         //: Range screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
         .caption = TRANSLATABLE("Quorvel", "What numbers should we study?"), .align = Align::Centre,
         .wordWrap = true},
        {.id = Time, .name = "Time", .kind = Label, .bounds = {100, 2, 273, 17}, .font = kSetupPromptFont,
         .shown = on(Screen::Time),
         //: Time screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
         .caption = TRANSLATABLE("Quorvel", "Time Limit for each answer:"), .align = Align::Centre,
         .wordWrap = true},
        {.id = Label6, .name = "Label6", .kind = Label, .bounds = {212, 64, 9, 37}, .font = {look::kWhite, 32},
         .shown = on(Screen::Quiz), .startText = StartText::Empty},
        {.id = Crt, .name = "Crt", .kind = Label, .bounds = {12, 110, 55, 16}, .font = kTotalsFont,
         .shown = on(Screen::Quiz), .startText = StartText::OwnName},
        {.id = Wrn, .name = "Wrn", .kind = Label, .bounds = {110, 110, 54, 16}, .font = kTotalsFont,
         .shown = on(Screen::Quiz), .startText = StartText::OwnName},
        {.id = Scr, .name = "Scr", .kind = Label, .bounds = {290, 110, 50, 16}, .font = kTotalsFont,
         .shown = on(Screen::Quiz), .startText = StartText::OwnName},
        {.id = Grd, .name = "Grd", .kind = Label, .bounds = {390, 110, 48, 16}, .font = kTotalsFont,
         .shown = on(Screen::Quiz), .startText = StartText::OwnName},
        {.id = CorAns, .name = "CorAns", .kind = Label, .bounds = {124, 10, 70, 20}, .font = {look::kLime, 16, true},
         .shown = on(Screen::Results), .startText = StartText::OwnName},
        {.id = WrnAns, .name = "WrnAns", .kind = Label, .bounds = {262, 10, 68, 20}, .font = {look::kMaroon, 16, true},
         .shown = on(Screen::Results), .startText = StartText::OwnName},
        {.id = ScrAns, .name = "ScrAns", .kind = Label, .bounds = {124, 44, 63, 20}, .font = {look::kYellow, 16, true},
         .shown = on(Screen::Results), .startText = StartText::OwnName},
        {.id = GrdAns, .name = "GrdAns", .kind = Label, .bounds = {262, 44, 61, 20}, .font = {look::kWhite, 16, true},
         .shown = on(Screen::Results), .startText = StartText::OwnName},
        // A grade message with a long name takes two lines, above the buttons.
        {.id = ResName, .name = "ResName", .kind = Label, .bounds = {0, 79, 475, 20}, .font = {look::kWhite, 16},
         .shown = on(Screen::Results), .startText = StartText::OwnName, .align = Align::Centre, .wordWrap = true,
         .bottomLimit = 103},
        {.id = Label7, .name = "Label7", .kind = Label, .bounds = {100, 0, 272, 93}, .font = {look::kYellow, 32},
         .shown = on(Screen::Closing),
         //: Closing screen, the only text. Room: 272 px at 32 px, two lines.
         .caption = TRANSLATABLE("Quorvel", "Thanks for playing Quorvel!"), .align = Align::Centre, .wordWrap = true},

        // Title and help screens.
        {.id = Start, .name = "Start", .kind = BitButton, .bounds = {30, 104, 75, 25}, .font = {look::kBlack, 16, true},
         .shown = on(Screen::Title),
         //: Title screen, the button that starts the game (Enter presses it). Room: 49 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "Start"),
         //: Status line over the title screen's Start button.
         .hint = TRANSLATABLE("Quorvel", "Click here to START"), .tab = 2, .glyph = Glyph::Ok},
        {.id = HlpBtn, .name = "HlpBtn", .kind = Button, .bounds = {196, 104, 75, 25}, .font = {look::kWhite, 16, true},
         .shown = on(Screen::Title),
         //: Title screen, the button that opens the instructions. Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "Help", "title screen button"),
         //: Status line over the title screen's Help button.
         .hint = TRANSLATABLE("Quorvel", "Click here for HELP."), .tab = 28},
        {.id = Quit, .name = "Quit", .kind = BitButton, .bounds = {364, 104, 75, 25}, .font = {look::kBlack, 16, true},
         .shown = on(Screen::Title),
         //: Title screen, the button that ends the program (Escape presses it). Room: 49 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "Exit", "title screen: ends the program"),
         //: Status line over the title screen's Exit button.
         .hint = TRANSLATABLE("Quorvel", "Click here to EXIT"), .tab = 1, .glyph = Glyph::Cancel},
        {.id = Memo1, .name = "Memo1", .kind = Memo, .bounds = {0, 0, 475, 97}, .font = {look::kWhite, 11},
         .shown = on(Screen::Help), .startText = StartText::HelpText,
         //: Help screen: what a screen reader calls the field that holds the instructions.
         .accessibleName = TRANSLATABLE("Quorvel", "Help", "the instructions' field"), .tab = 30},
        {.id = ClsHlp, .name = "ClsHlp", .kind = Button, .bounds = {196, 104, 75, 25}, .font = {look::kWhite, 16, true},
         .shown = on(Screen::Help),
         //: Help screen, the button back to the title screen. Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "Exit", "help screen: back to the title screen"), .tab = 29},

        // Subjects screen.
        {.id = CheckBox1, .name = "CheckBox1", .kind = CheckBox, .bounds = {172, 20, 119, 17}, .font = kChoiceFont,
         .shown = on(Screen::Subjects),
         //: Subjects screen, a check box. Room: 99 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Addition ( + )"),
         //: Status line over the Addition check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose addition."), .tab = 4},
        {.id = CheckBox2, .name = "CheckBox2", .kind = CheckBox, .bounds = {172, 38, 129, 17}, .font = kChoiceFont,
         .shown = on(Screen::Subjects),
         //: Subjects screen, a check box. Room: 109 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Subtraction ( - )"),
         //: Status line over the Subtraction check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose subtraction."), .tab = 5},
        {.id = CheckBox3, .name = "CheckBox3", .kind = CheckBox, .bounds = {172, 56, 145, 17}, .font = kChoiceFont,
         .shown = on(Screen::Subjects),
         //: Subjects screen, a check box. Room: 125 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Multiplication ( x )"),
         //: Status line over the Multiplication check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose multiplication."), .tab = 6},
        {.id = CheckBox4, .name = "CheckBox4", .kind = CheckBox, .bounds = {172, 74, 145, 17}, .font = kChoiceFont,
         .shown = on(Screen::Subjects),
         //: Subjects screen, a check box; ÷ is the division sign. Room: 125 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Division ( ÷ )"),
         //: Status line over the Division check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose division."), .tab = 7},
        {.id = SubBtn, .name = "SubBtn", .kind = Button, .bounds = {196, 104, 75, 25}, .font = {look::kLime, 16, true},
         .shown = on(Screen::Subjects),
         //: Subjects screen, the button that confirms the subjects (Enter presses it). Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "OK", "subjects screen"),
         //: Status line over the subjects screen's OK button.
         .hint = TRANSLATABLE("Quorvel", "Click here to enter your SUBJECT(S)."), .tab = 8},

        // Range screen.
        {.id = RadioButton1, .name = "RadioButton1", .kind = RadioButton, .bounds = {108, 20, 133, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, a radio button: numbers from 0 to 5 (the blank at the end belongs to it).
         //: Room: 113 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Numbers 0 - 5 "),
         //: Status line over the radio button for numbers 0 to 5.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 5."), .tab = 9},
        {.id = RadioButton2, .name = "RadioButton2", .kind = RadioButton, .bounds = {108, 44, 131, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, a radio button: numbers from 0 to 10. Room: 111 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Numbers 0 - 10"),
         //: Status line over the radio button for numbers 0 to 10.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 10."), .tab = 10},
        {.id = RadioButton6, .name = "RadioButton6", .kind = RadioButton, .bounds = {108, 68, 131, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, a radio button: numbers from 0 to 12. Room: 111 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Numbers 0 - 12"),
         //: Status line over the radio button for numbers 0 to 12.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 12."), .tab = 11},
        {.id = RadioButton3, .name = "RadioButton3", .kind = RadioButton, .bounds = {238, 20, 131, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, a radio button: numbers from 0 to 15. Room: 111 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Numbers 0 - 15"),
         //: Status line over the radio button for numbers 0 to 15.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 15."), .tab = 12},
        {.id = RadioButton4, .name = "RadioButton4", .kind = RadioButton, .bounds = {238, 44, 131, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, a radio button: numbers from 0 to 20. Room: 111 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Numbers 0 - 20"),
         //: Status line over the radio button for numbers 0 to 20.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 20."), .tab = 13},
        {.id = RadioButton5, .name = "RadioButton5", .kind = RadioButton, .bounds = {238, 68, 70, 17},
         .font = kChoiceFont, .shown = on(Screen::Range),
         //: Range screen, the radio button for a number of the player's own, typed in the field to
         //: its right (the blank at the end belongs to it). Room: 50 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "Other : "),
         //: Status line over the radio button "Other : ".
         .hint = TRANSLATABLE("Quorvel", "Click here to choose your own number."), .tab = 14},
        {.id = ONum, .name = "ONum", .kind = Edit, .bounds = {310, 62, 33, 24}, .font = kChoiceFont,
         .shown = on(Screen::Range), .startText = StartText::Empty,
         //: Status line over the field for a number of the player's own.
         .hint = TRANSLATABLE("Quorvel", "Enter another NUMBER here."),
         //: Range screen: what a screen reader calls the field for a number of the player's own.
         .accessibleName = TRANSLATABLE("Quorvel", "Other number"), .tab = 15, .enabled = false, .maxLength = 2},
        {.id = NumBtn, .name = "NumBtn", .kind = Button, .bounds = {196, 104, 75, 25},
         .font = {look::kWindowText, 16, true}, .shown = on(Screen::Range),
         //: Range screen, the button that confirms the range (Enter presses it). Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "OK", "range screen"),
         //: Status line over the range screen's OK button.
         .hint = TRANSLATABLE("Quorvel", "Click here to enter your choice."), .tab = 16},

        // Time screen.
        {.id = CheckBox5, .name = "CheckBox5", .kind = CheckBox, .bounds = {122, 20, 101, 21}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 5 seconds for each answer. Room: 81 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "5 seconds"),
         //: Status line over the 5 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 5 seconds."), .tab = 17},
        {.id = CheckBox6, .name = "CheckBox6", .kind = CheckBox, .bounds = {122, 44, 97, 17}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 10 seconds for each answer. Room: 77 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "10 seconds"),
         //: Status line over the 10 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 10 seconds."), .tab = 18},
        {.id = CheckBox7, .name = "CheckBox7", .kind = CheckBox, .bounds = {122, 68, 97, 17}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 15 seconds for each answer. Room: 77 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "15 seconds"),
         //: Status line over the 15 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 15 seconds."), .tab = 19},
        {.id = CheckBox8, .name = "CheckBox8", .kind = CheckBox, .bounds = {250, 20, 97, 17}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 30 seconds for each answer. Room: 77 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "30 seconds"),
         //: Status line over the 30 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 30 seconds."), .tab = 20},
        {.id = CheckBox9, .name = "CheckBox9", .kind = CheckBox, .bounds = {250, 44, 97, 17}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 45 seconds for each answer. Room: 77 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "45 seconds"),
         //: Status line over the 45 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 45 seconds."), .tab = 26},
        {.id = CheckBox10, .name = "CheckBox10", .kind = CheckBox, .bounds = {250, 68, 97, 17}, .font = kChoiceFont,
         .shown = on(Screen::Time),
         //: Time screen, a check box: 60 seconds for each answer. Room: 77 px at 13 px bold.
         .caption = TRANSLATABLE("Quorvel", "60 seconds"),
         //: Status line over the 60 seconds check box.
         .hint = TRANSLATABLE("Quorvel", "Click here to choose 60 seconds."), .tab = 27},
        {.id = TimeBtn, .name = "TimeBtn", .kind = Button, .bounds = {196, 104, 75, 25},
         .font = {look::kWindowText, 16, true}, .shown = on(Screen::Time),
         //: Time screen, the button that confirms the time and starts the quiz (Enter presses it).
         //: Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "OK", "time screen"),
         //: Status line over the time screen's OK button.
         .hint = TRANSLATABLE("Quorvel", "Click here to enter your TIME LIMIT."), .tab = 21},

        // Quiz screen. NoBtn lies wholly behind ExtBtn, which comes later and so covers it.
        {.id = NoBtn, .name = "NoBtn", .kind = Button, .bounds = {226, 112, 19, 15}, .font = {look::kWhite, 11},
         .shown = on(Screen::Quiz),
         //: Quiz screen: the button Enter presses to send the answer. It never shows; a screen reader reads it.
         .caption = TRANSLATABLE("Quorvel", "Click Here To Send Your Answer"),
         //: Quiz screen: what a screen reader says of the hidden send button.
         .accessibleDescription = TRANSLATABLE("Quorvel", "Sends the answer; Enter presses it."), .tab = 23},
        {.id = ExtBtn, .name = "ExtBtn", .kind = Button, .bounds = {196, 110, 75, 17}, .font = {look::kWindowText, 11},
         .shown = on(Screen::Quiz),
         //: Quiz screen, the small button that ends the quiz early (Escape presses it). Room: 67 px at 11 px.
         .caption = TRANSLATABLE("Quorvel", "Exit", "quiz screen: ends the quiz early"),
         //: Status line over the quiz screen's Exit button.
         .hint = TRANSLATABLE("Quorvel", "Click here to EXIT.", "quiz screen: ends the quiz early"), .tab = 22},

        // Results and closing screens.
        {.id = PrtBtn, .name = "PrtBtn", .kind = Button, .bounds = {30, 104, 75, 25},
         .font = {look::kWindowText, 16, true}, .shown = on(Screen::Results),
         //: Results screen, the button that prints the report and then goes on to the closing screen.
         //: Room: 67 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "Print"),
         //: Status line over the results screen's Print button.
         .hint = TRANSLATABLE("Quorvel", "Click here to PRINT your results."), .tab = 25},
        {.id = ResBtn, .name = "ResBtn", .kind = BitButton, .bounds = {364, 104, 75, 25},
         .font = {look::kYellow, 16, true}, .shown = on(Screen::Results),
         //: Results screen, the button that goes on to the closing screen (Enter presses it). Room: 49 px at 16 px
         //: bold.
         .caption = TRANSLATABLE("Quorvel", "OK", "results screen"),
         //: Status line over the results screen's OK button.
         .hint = TRANSLATABLE("Quorvel", "Click here to EXIT.", "results screen: leaves the results"), .tab = 24,
         .glyph = Glyph::Ok},
        {.id = BitBtn3, .name = "BitBtn3", .kind = BitButton, .bounds = {196, 104, 75, 25},
         .font = {look::kBlack, 16, true}, .shown = on(Screen::Closing),
         //: Closing screen, the button that ends the program (Enter presses it). Room: 49 px at 16 px bold.
         .caption = TRANSLATABLE("Quorvel", "OK", "closing screen"),
         //: Status line over the closing screen's OK button.
         .hint = TRANSLATABLE("Quorvel", "Click here to close Quorvel."), .tab = 3, .glyph = Glyph::Ok},

        // Components: the status line along the bottom edge of every screen, and the alarm.
        {.id = NStatusLine1, .name = "NStatusLine1", .kind = StatusLine, .bounds = {0, 136, 474, 25},
         .font = {look::kLime, 11}, .shown = kEveryScreen},
        {.id = Alarm1, .name = "Alarm1", .kind = Alarm, .bounds = {}, .font = {}, .shown = kNoScreen},
    }};
    // Every front end finds a control by its place in the table: row i is control i.
    static_assert(inControlIdOrder(controls), "the rows of the table follow the order of ControlId");
    return controls;
}

std::array<std::vector<ControlId>, kScreenCount> membership()
{
    std::array<std::vector<ControlId>, kScreenCount> screens;
    for (const ControlDescription& control : table()) {
        if (control.shown.on == On::OneScreen)
            screens[static_cast<std::size_t>(control.shown.screen)].push_back(control.id);
    }
    return screens;
}

std::vector<ControlId> tabChain()
{
    std::vector<const ControlDescription*> taking;
    for (const ControlDescription& control : table()) {
        if (control.tab > 0)
            taking.push_back(&control);
    }
    // (The WebAssembly build's standard library has no range algorithms yet.)
    std::stable_sort(taking.begin(), taking.end(),
                     [](const ControlDescription* a, const ControlDescription* b) { return a->tab < b->tab; });
    std::vector<ControlId> chain;
    for (const ControlDescription* control : taking)
        chain.push_back(control->id);
    return chain;
}

} // namespace

std::span<const ControlDescription> formControls()
{
    return table();
}

const ControlDescription& controlDescription(ControlId id)
{
    return table().at(static_cast<std::size_t>(id));
}

bool showsAtStart(const ControlDescription& control)
{
    return control.shown.on == On::EveryScreen
           || (control.shown.on == On::OneScreen && control.shown.screen == Screen::Title);
}

std::span<const ControlId> screenControls(Screen screen)
{
    static const auto screens = membership();
    return screens.at(static_cast<std::size_t>(screen));
}

bool shownOn(ControlId id, Screen screen)
{
    const Shown& shown = controlDescription(id).shown;
    return shown.on == On::EveryScreen || (shown.on == On::OneScreen && shown.screen == screen);
}

std::span<const ControlId> tabOrder()
{
    static const std::vector<ControlId> chain = tabChain();
    return chain;
}

bool isPushButton(ControlId id)
{
    const ControlKind kind = controlDescription(id).kind;
    return kind == ControlKind::Button || kind == ControlKind::BitButton;
}

Bounds mirrored(const Bounds& box)
{
    return {windowDescription().width - box.x - box.width, box.y, box.width, box.height};
}

const WindowDescription& windowDescription()
{
    static const WindowDescription window{
        .name = "Form1",
        .width = 474,
        .height = 161,
        .colour = look::kSlateBlue,
        .font = {look::kWhite, 11},
        //: Status line, over the window's background and over controls without a hint of their own.
        //: Room: about 390 px at 11 px.
        .hint = TRANSLATABLE("Quorvel", "Quorvel: point at a button to see what it does"),
        .cornerPicture = "corner",
        .statusLineForeColour = look::kNavy,
        //: The page's last words, once the game has ended (the browser keeps the page open): how to
        //: play again.
        .ended = TRANSLATABLE("Quorvel", "Quorvel has ended. Reload the page to play again."),
        //: The page's error box when the game itself cannot start (its module could not be fetched
        //: or was damaged on the way, for one by a network's sign-in page).
        .cannotStart = TRANSLATABLE("Quorvel", "Quorvel could not start. Reload the page to try again."),
        //: The page, opened from a folder on the computer (a file:// address), where the browser
        //: does not run the game: how to serve the folder. Keep the command and the address as
        //: they are.
        .needsServing = TRANSLATABLE("Quorvel", "Quorvel runs in a browser only from a web server. In the game's folder, run: python3 -m http.server, then open http://localhost:8000/"),
        //: The page, in a browser with its scripts turned off or without WebAssembly: what to do.
        //: Every language's text is shown at once there (the page cannot tell the browser's).
        .needsScripts = TRANSLATABLE("Quorvel", "Quorvel needs JavaScript and WebAssembly: turn JavaScript on, or open the game in another browser."),
        //: The page's description of the game where a browser installs it as an application
        //: (its web manifest), beside the name Quorvel: a short line, as on a shop's shelf.
        .description = TRANSLATABLE("Quorvel", "Arithmetic flash cards against the clock"),
    };
    return window;
}
