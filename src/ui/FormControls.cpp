// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls: names, places, fonts, colours, captions, hints, tab order and
// visibility at start. Later controls lie above earlier ones, so labels and pictures come
// first and windowed controls after them. Each text carries, for the translators, where it
// shows and the room it has: a button's caption has its width less the frame (and less the
// glyph of an OK or Exit button with one), a check box's or radio button's text its width
// less the box it is ticked in, and a hint the status line's message panel, about 390 px at
// 11 px.

#include "FormLook.h"
#include "HelpText.h"
#include "Pictures.h"
#include "TForm1.h"
#include "platform/Translation.h"

#include <QFont>
#include <QPalette>

#include <array>
#include <optional>
#include <type_traits>

namespace {

using look::FontLook;

// Whose colour a caption is drawn in. A standard push button draws its caption in the
// system's button-text colour whatever its font colour says; a bitmap button, a label and
// the other controls draw it in their font colour.
enum class CaptionColour { Font, System };

void applyFont(QWidget* control, const FontLook& look, CaptionColour caption = CaptionColour::Font)
{
    QFont font(QString::fromLatin1(look.face));
    font.setPixelSize(look.pixels);
    font.setBold(look.bold);
    control->setFont(font);
    if (caption == CaptionColour::System)
        return;
    // A disabled control keeps the palette's greyed colour.
    QPalette palette = control->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, look.colour);
    }
    control->setPalette(palette);
}

// A text of the window in the player's language.
QString translated(const Translatable& text)
{
    return QString::fromStdString(platform::translateText(text));
}

template <class Control>
Control* place(Control* control, const char* name, QRect box)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(box);
    return control;
}

// The hint shows on the status line and is the control's accessible description.
void setHint(QWidget* control, const Translatable& hint)
{
    control->setStatusTip(translated(hint));
    control->setAccessibleDescription(translated(hint));
}

enum class Align { Left, Centre };
enum class Wrap { No, Yes };

TLabel* styledLabel(QWidget* form, const char* name, QRect box, const FontLook& font, Align align, Wrap wrap,
                    const Text& caption)
{
    auto* control = place(new TLabel(form), name, box);
    applyFont(control, font);
    control->setAlignment((align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    control->setWordWrap(wrap == Wrap::Yes);
    control->setInitialCaption(caption);
    return control;
}

// A label with a text of its own.
TLabel* label(QWidget* form, const char* name, QRect box, const Translatable& caption, const FontLook& font,
              Align align = Align::Left, Wrap wrap = Wrap::No)
{
    return styledLabel(form, name, box, font, align, wrap, platform::translateText(caption));
}

// A label that a handler fills; until then it holds its own name, which never shows, or
// nothing (an echo of what is typed).
enum class Initially { Name, Empty };
TLabel* filledLabel(QWidget* form, const char* name, QRect box, const FontLook& font, Align align = Align::Left,
                    Wrap wrap = Wrap::No, Initially initially = Initially::Name)
{
    return styledLabel(form, name, box, font, align, wrap, initially == Initially::Name ? Text(name) : Text());
}

template <class Button>
Button* button(Button* control, const char* name, QRect box, const Translatable& caption, const FontLook& font,
               std::optional<Translatable> hint)
{
    place(control, name, box);
    applyFont(control, font, std::is_same_v<Button, TButton> ? CaptionColour::System : CaptionColour::Font);
    control->setText(translated(caption));
    if (hint)
        setHint(control, *hint);
    return control;
}

} // namespace

void TForm1::createControls()
{
    // The question lies beneath the two pictures, which lie beneath everything else.
    Prob = filledLabel(this, "Prob", QRect(0, 0, 474, 55), look::kQuestionFont, Align::Centre);
    Prob->setHeldFullWidth(true);

    //: Accessible name of the two pictures in the top corners of the window.
    const Translatable picture = TRANSLATABLE("Quorvel", "Quorvel picture");
    Image1 = place(new TImage(this), "Image1", QRect(0, 0, 105, 55));
    Image1->setAccessibleName(translated(picture));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2 = place(new TImage(this), "Image2", QRect(366, 0, 107, 55));
    Image2->setAccessibleName(translated(picture));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showPicturesForScreen();

    createTitleAndHelp();
    createNameAndSetup();
    createQuizAndResults();
    createComponents();

    chainTabOrder({Quit, Start, BitBtn3, CheckBox1, CheckBox2, CheckBox3, CheckBox4, SubBtn,
                 RadioButton1, RadioButton2, RadioButton6, RadioButton3, RadioButton4, RadioButton5, ONum, NumBtn,
                 CheckBox5, CheckBox6, CheckBox7, CheckBox8, TimeBtn, ExtBtn, NoBtn, ResBtn, PrtBtn,
                 CheckBox9, CheckBox10, HlpBtn, ClsHlp, Memo1});
}

void TForm1::createComponents()
{
    NStatusLine1 = new TNStatusLine(this, m_services.clock, m_services.makeTicker);
    NStatusLine1->setObjectName(QStringLiteral("NStatusLine1"));
    NStatusLine1->setShowDate(false);
    NStatusLine1->setiForeColor(look::kNavy);
    NStatusLine1->setColor(look::kSlateBlue);
    applyFont(NStatusLine1, look::kStatusLineFont);

    Alarm1 = new TAlarm(this, m_services.clock, m_services.makeTicker);
    Alarm1->setObjectName(QStringLiteral("Alarm1"));
    Alarm1->setEnabled(false);
    Alarm1->setHour(1);
    Alarm1->setMinute(1);
    Alarm1->setSecond(1);
    Alarm1->AmPm = TAmPm::am;
}

void TForm1::showPicturesForScreen()
{
    const CornerPictures pictures = cornerPictures(devicePixelRatioF());
    Image1->setPixmap(pictures.left);
    Image2->setPixmap(pictures.right);
}

void TForm1::createTitleAndHelp()
{
    //: Title screen: the game's name in large script across the top. Room: 262 px at 48 px.
    Label1 = label(this, "Label1", QRect(104, 0, 262, 55), TRANSLATABLE("Quorvel", "Quorvel"), look::kTitleFont, Align::Centre);
    //: Title screen, under the name. Room: 475 px at 16 px.
    Label2 = label(this, "Label2", QRect(-2, 56, 475, 23), TRANSLATABLE("Quorvel", "Version 3.1"), look::kVersionFont,
                   Align::Centre);
    //: Title screen, the line above the buttons. "Ombrel" is the name of the makers and stays as it is.
    //: Room: 473 px at 15 px, one line.
    OmbLine = label(this, "OmbLine", QRect(0, 80, 473, 20),
                    TRANSLATABLE("Quorvel", "Another educational postcardware program from the \"Ombrel\"."),
                    look::kOmbrelFont, Align::Centre);

    // Name screen labels are created here too, with the other labels, beneath the buttons.
    //: Name screen, the prompt at the top. Room: 269 px at 16 px bold, one line.
    Label3 = label(this, "Label3", QRect(102, 0, 269, 20), TRANSLATABLE("Quorvel", "Please Type Your Name:"),
                   look::kNamePromptFont, Align::Centre);
    Label4 = filledLabel(this, "Label4", QRect(180, 52, 6, 20), look::kNameEchoFont, Align::Left, Wrap::No, Initially::Empty);
    //: Name screen, the hint along the bottom. Room: 471 px at 13 px, one line.
    Label5 = label(this, "Label5", QRect(2, 111, 471, 16),
                   TRANSLATABLE("Quorvel", "Press [ENTER] when you are finished typing your name."), look::kNameHintFont,
                   Align::Centre);
    //: Subjects screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
    Subject = label(this, "Subject", QRect(100, 0, 273, 19), TRANSLATABLE("Quorvel", "Select the subjects for this session:"),
                    look::kSetupPromptFont, Align::Centre, Wrap::Yes);
    //: Range screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
    Number = label(this, "Number", QRect(100, 0, 273, 17), TRANSLATABLE("Quorvel", "What numbers should we study?"),
                   look::kSetupPromptFont, Align::Centre, Wrap::Yes);
    //: Time screen, the prompt at the top. Room: 273 px at 11 px bold, one line.
    Time = label(this, "Time", QRect(100, 2, 273, 17), TRANSLATABLE("Quorvel", "Time Limit for each answer:"),
                 look::kSetupPromptFont, Align::Centre, Wrap::Yes);
    Label6 = filledLabel(this, "Label6", QRect(212, 64, 9, 37), look::kAnswerFont, Align::Left, Wrap::No, Initially::Empty);
    Crt = filledLabel(this, "Crt", QRect(12, 110, 55, 16), look::kTotalsFont);
    Wrn = filledLabel(this, "Wrn", QRect(110, 110, 54, 16), look::kTotalsFont);
    Scr = filledLabel(this, "Scr", QRect(290, 110, 50, 16), look::kTotalsFont);
    Grd = filledLabel(this, "Grd", QRect(390, 110, 48, 16), look::kTotalsFont);
    CorAns = filledLabel(this, "CorAns", QRect(124, 10, 70, 20), look::kCorrectTotalFont);
    WrnAns = filledLabel(this, "WrnAns", QRect(262, 10, 68, 20), look::kWrongTotalFont);
    ScrAns = filledLabel(this, "ScrAns", QRect(124, 44, 63, 20), look::kScoreTotalFont);
    GrdAns = filledLabel(this, "GrdAns", QRect(262, 44, 61, 20), look::kGradeTotalFont);
    ResName = filledLabel(this, "ResName", QRect(0, 79, 475, 20), look::kGradeMessageFont, Align::Centre, Wrap::Yes);
    //: Closing screen, the only text. Room: 272 px at 32 px, two lines.
    Label7 = label(this, "Label7", QRect(100, 0, 272, 93), TRANSLATABLE("Quorvel", "Thanks for playing Quorvel!"),
                   look::kClosingFont, Align::Centre, Wrap::Yes);

    //: Status line over the title screen's Start button.
    const Translatable startHint = TRANSLATABLE("Quorvel", "Click here to START");
    //: Title screen, the button that starts the game (Enter presses it). Room: 49 px at 16 px bold.
    Start = button(new TBitBtn(TBitBtn::Kind::Ok, this), "Start", QRect(30, 104, 75, 25), TRANSLATABLE("Quorvel", "Start"),
                   look::kBlackButtonFont, startHint);
    //: Status line over the title screen's Help button.
    const Translatable hlpBtnHint = TRANSLATABLE("Quorvel", "Click here for HELP.");
    //: Title screen, the button that opens the instructions. Room: 67 px at 16 px bold.
    HlpBtn = button(new TButton(this), "HlpBtn", QRect(196, 104, 75, 25), TRANSLATABLE("Quorvel", "Help", "title screen button"),
                    look::kWhiteButtonFont, hlpBtnHint);
    //: Status line over the title screen's Exit button.
    const Translatable quitHint = TRANSLATABLE("Quorvel", "Click here to EXIT");
    //: Title screen, the button that ends the program (Escape presses it). Room: 49 px at 16 px bold.
    Quit = button(new TBitBtn(TBitBtn::Kind::Cancel, this), "Quit", QRect(364, 104, 75, 25),
                  TRANSLATABLE("Quorvel", "Exit", "title screen: ends the program"), look::kBlackButtonFont, quitHint);

    Memo1 = place(new TMemo(this), "Memo1", QRect(0, 0, 475, 97));
    applyFont(Memo1, look::kWindowFont);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, look::kSlateBlue);
    Memo1->setPalette(memoPalette);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(QString::fromStdString(helpText(platform::translateText)));
    Memo1->moveCursor(QTextCursor::Start);
    //: Help screen: what a screen reader calls the field that holds the instructions.
    Memo1->setAccessibleName(translated(TRANSLATABLE("Quorvel", "Help", "the instructions' field")));
    //: Help screen, the button back to the title screen. Room: 67 px at 16 px bold.
    ClsHlp = button(new TButton(this), "ClsHlp", QRect(196, 104, 75, 25),
                    TRANSLATABLE("Quorvel", "Exit", "help screen: back to the title screen"), look::kWhiteButtonFont,
                    std::nullopt);
}

namespace {

// A check box or radio button of a setup screen: where it goes, what it says and its hint.
template <class Box>
struct Choice {
    Box* FormControls::*control;
    const char* name;
    QRect box;
    Translatable caption;
    Translatable hint;
};

const std::array<Choice<TCheckBox>, 4> kSubjectBoxes = {{
    {&FormControls::CheckBox1, "CheckBox1", QRect(172, 20, 119, 17),
     //: Subjects screen, a check box. Room: 99 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Addition ( + )"),
     //: Status line over the Addition check box.
     TRANSLATABLE("Quorvel", "Click here to choose addition.")},
    {&FormControls::CheckBox2, "CheckBox2", QRect(172, 38, 129, 17),
     //: Subjects screen, a check box. Room: 109 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Subtraction ( - )"),
     //: Status line over the Subtraction check box.
     TRANSLATABLE("Quorvel", "Click here to choose subtraction.")},
    {&FormControls::CheckBox3, "CheckBox3", QRect(172, 56, 145, 17),
     //: Subjects screen, a check box. Room: 125 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Multiplication ( x )"),
     //: Status line over the Multiplication check box.
     TRANSLATABLE("Quorvel", "Click here to choose multiplication.")},
    {&FormControls::CheckBox4, "CheckBox4", QRect(172, 74, 145, 17),
     //: Subjects screen, a check box; ÷ is the division sign. Room: 125 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Division ( ÷ )"),
     //: Status line over the Division check box.
     TRANSLATABLE("Quorvel", "Click here to choose division.")},
}};

const std::array<Choice<TRadioButton>, 6> kRangeButtons = {{
    {&FormControls::RadioButton1, "RadioButton1", QRect(108, 20, 133, 17),
     //: Range screen, a radio button: numbers from 0 to 5 (the blank at the end belongs to it).
     //: Room: 113 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Numbers 0 - 5 "),
     //: Status line over the radio button for numbers 0 to 5.
     TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 5.")},
    {&FormControls::RadioButton2, "RadioButton2", QRect(108, 44, 131, 17),
     //: Range screen, a radio button: numbers from 0 to 10. Room: 111 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Numbers 0 - 10"),
     //: Status line over the radio button for numbers 0 to 10.
     TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 10.")},
    {&FormControls::RadioButton6, "RadioButton6", QRect(108, 68, 131, 17),
     //: Range screen, a radio button: numbers from 0 to 12. Room: 111 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Numbers 0 - 12"),
     //: Status line over the radio button for numbers 0 to 12.
     TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 12.")},
    {&FormControls::RadioButton3, "RadioButton3", QRect(238, 20, 131, 17),
     //: Range screen, a radio button: numbers from 0 to 15. Room: 111 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Numbers 0 - 15"),
     //: Status line over the radio button for numbers 0 to 15.
     TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 15.")},
    {&FormControls::RadioButton4, "RadioButton4", QRect(238, 44, 131, 17),
     //: Range screen, a radio button: numbers from 0 to 20. Room: 111 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Numbers 0 - 20"),
     //: Status line over the radio button for numbers 0 to 20.
     TRANSLATABLE("Quorvel", "Click here to choose numbers 0 - 20.")},
    {&FormControls::RadioButton5, "RadioButton5", QRect(238, 68, 70, 17),
     //: Range screen, the radio button for a number of the player's own, typed in the field to
     //: its right (the blank at the end belongs to it). Room: 50 px at 13 px bold.
     TRANSLATABLE("Quorvel", "Other : "),
     //: Status line over the radio button "Other : ".
     TRANSLATABLE("Quorvel", "Click here to choose your own number.")},
}};

const std::array<Choice<TCheckBox>, 6> kTimeBoxes = {{
    {&FormControls::CheckBox5, "CheckBox5", QRect(122, 20, 101, 21),
     //: Time screen, a check box: 5 seconds for each answer. Room: 81 px at 13 px bold.
     TRANSLATABLE("Quorvel", "5 seconds"),
     //: Status line over the 5 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 5 seconds.")},
    {&FormControls::CheckBox6, "CheckBox6", QRect(122, 44, 97, 17),
     //: Time screen, a check box: 10 seconds for each answer. Room: 77 px at 13 px bold.
     TRANSLATABLE("Quorvel", "10 seconds"),
     //: Status line over the 10 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 10 seconds.")},
    {&FormControls::CheckBox7, "CheckBox7", QRect(122, 68, 97, 17),
     //: Time screen, a check box: 15 seconds for each answer. Room: 77 px at 13 px bold.
     TRANSLATABLE("Quorvel", "15 seconds"),
     //: Status line over the 15 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 15 seconds.")},
    {&FormControls::CheckBox8, "CheckBox8", QRect(250, 20, 97, 17),
     //: Time screen, a check box: 30 seconds for each answer. Room: 77 px at 13 px bold.
     TRANSLATABLE("Quorvel", "30 seconds"),
     //: Status line over the 30 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 30 seconds.")},
    {&FormControls::CheckBox9, "CheckBox9", QRect(250, 44, 97, 17),
     //: Time screen, a check box: 45 seconds for each answer. Room: 77 px at 13 px bold.
     TRANSLATABLE("Quorvel", "45 seconds"),
     //: Status line over the 45 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 45 seconds.")},
    {&FormControls::CheckBox10, "CheckBox10", QRect(250, 68, 97, 17),
     //: Time screen, a check box: 60 seconds for each answer. Room: 77 px at 13 px bold.
     TRANSLATABLE("Quorvel", "60 seconds"),
     //: Status line over the 60 seconds check box.
     TRANSLATABLE("Quorvel", "Click here to choose 60 seconds.")},
}};

} // namespace

void TForm1::createNameAndSetup()
{
    FormControls& controls = *this;
    const auto create = [this, &controls](const auto& choices) {
        for (const auto& choice : choices) {
            using Box = std::remove_pointer_t<std::remove_reference_t<decltype(controls.*choice.control)>>;
            controls.*choice.control =
                button(new Box(this), choice.name, choice.box, choice.caption, look::kChoiceFont, choice.hint);
        }
    };

    create(kSubjectBoxes);
    //: Status line over the subjects screen's OK button.
    const Translatable subBtnHint = TRANSLATABLE("Quorvel", "Click here to enter your SUBJECT(S).");
    //: Subjects screen, the button that confirms the subjects (Enter presses it). Room: 67 px at 16 px bold.
    SubBtn = button(new TButton(this), "SubBtn", QRect(196, 104, 75, 25), TRANSLATABLE("Quorvel", "OK", "subjects screen"),
                    look::kLimeButtonFont, subBtnHint);

    create(kRangeButtons);
    ONum = place(new TEdit(this), "ONum", QRect(310, 62, 33, 24));
    applyFont(ONum, look::kChoiceFont);
    ONum->setMaxLength(2);
    ONum->setEnabled(false);
    //: Range screen: what a screen reader calls the field for a number of the player's own.
    ONum->setAccessibleName(translated(TRANSLATABLE("Quorvel", "Other number")));
    //: Status line over the field for a number of the player's own.
    setHint(ONum, TRANSLATABLE("Quorvel", "Enter another NUMBER here."));
    //: Status line over the range screen's OK button.
    const Translatable numBtnHint = TRANSLATABLE("Quorvel", "Click here to enter your choice.");
    //: Range screen, the button that confirms the range (Enter presses it). Room: 67 px at 16 px bold.
    NumBtn = button(new TButton(this), "NumBtn", QRect(196, 104, 75, 25), TRANSLATABLE("Quorvel", "OK", "range screen"),
                    look::kDarkButtonFont, numBtnHint);

    create(kTimeBoxes);
    //: Status line over the time screen's OK button.
    const Translatable timeBtnHint = TRANSLATABLE("Quorvel", "Click here to enter your TIME LIMIT.");
    //: Time screen, the button that confirms the time and starts the quiz (Enter presses it).
    //: Room: 67 px at 16 px bold.
    TimeBtn = button(new TButton(this), "TimeBtn", QRect(196, 104, 75, 25), TRANSLATABLE("Quorvel", "OK", "time screen"),
                     look::kDarkButtonFont, timeBtnHint);
}

void TForm1::createQuizAndResults()
{
    // NoBtn lies wholly behind ExtBtn, which comes later and so covers it.
    //: Quiz screen: the button Enter presses to send the answer. It never shows; a screen reader reads it.
    NoBtn = button(new TButton(this), "NoBtn", QRect(226, 112, 19, 15),
                   TRANSLATABLE("Quorvel", "Click Here To Send Your Answer"), look::kWindowFont, std::nullopt);
    //: Quiz screen: what a screen reader says of the hidden send button.
    NoBtn->setAccessibleDescription(translated(TRANSLATABLE("Quorvel", "Sends the answer; Enter presses it.")));
    //: Status line over the quiz screen's Exit button.
    const Translatable extBtnHint = TRANSLATABLE("Quorvel", "Click here to EXIT.", "quiz screen: ends the quiz early");
    //: Quiz screen, the small button that ends the quiz early (Escape presses it). Room: 67 px at 11 px.
    ExtBtn = button(new TButton(this), "ExtBtn", QRect(196, 110, 75, 17),
                    TRANSLATABLE("Quorvel", "Exit", "quiz screen: ends the quiz early"), look::kQuizExitFont, extBtnHint);

    //: Status line over the results screen's Print button.
    const Translatable prtBtnHint = TRANSLATABLE("Quorvel", "Click here to PRINT your results.");
    //: Results screen, the button that prints the report and then goes on to the closing screen.
    //: Room: 67 px at 16 px bold.
    PrtBtn = button(new TButton(this), "PrtBtn", QRect(30, 104, 75, 25), TRANSLATABLE("Quorvel", "Print"),
                    look::kDarkButtonFont, prtBtnHint);
    //: Status line over the results screen's OK button.
    const Translatable resBtnHint = TRANSLATABLE("Quorvel", "Click here to EXIT.", "results screen: leaves the results");
    //: Results screen, the button that goes on to the closing screen (Enter presses it). Room: 49 px at 16 px
    //: bold.
    ResBtn = button(new TBitBtn(TBitBtn::Kind::Ok, this), "ResBtn", QRect(364, 104, 75, 25),
                    TRANSLATABLE("Quorvel", "OK", "results screen"), look::kYellowButtonFont, resBtnHint);
    //: Status line over the closing screen's OK button.
    const Translatable bitBtn3Hint = TRANSLATABLE("Quorvel", "Click here to close Quorvel.");
    //: Closing screen, the button that ends the program (Enter presses it). Room: 49 px at 16 px bold.
    BitBtn3 = button(new TBitBtn(TBitBtn::Kind::Ok, this), "BitBtn3", QRect(196, 104, 75, 25),
                     TRANSLATABLE("Quorvel", "OK", "closing screen"), look::kBlackButtonFont, bitBtn3Hint);
}

void TForm1::chainTabOrder(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
