// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls, as the form describes them: names, places, fonts, colours,
// captions, hints, tab order and visibility at start. Later controls lie above earlier
// ones, so labels and pictures come first and windowed controls after them.

#include "HelpText.h"
#include "Pictures.h"
#include "TForm1.h"
#include "platform/Cp1252.h"
#include "platform/Translation.h"

#include <QtGlobal>
#include <QFont>
#include <QPalette>

#include <type_traits>

namespace {

const QColor clWhite(255, 255, 255);
const QColor clBlack(0, 0, 0);
const QColor clAqua(0, 255, 255);
const QColor clLime(0, 255, 0);
const QColor clYellow(255, 255, 0);
const QColor clMaroon(128, 0, 0);
const QColor clWindowText(0, 0, 0);
const QColor kSlateBlue(128, 128, 192); // 12615808 in the form's colour encoding

struct FontSpec {
    QColor colour;
    int pixels;
    bool bold = false;
    const char* face = "MS Sans Serif";
};

const FontSpec kWindowFont{clWhite, 11};

// Whose colour a caption is drawn in. A standard push button draws its caption in the
// system's button-text colour whatever its font colour says; a bitmap button, a label and
// the other controls draw it in their font colour.
enum class CaptionColour { Font, System };

void applyFont(QWidget* control, const FontSpec& look, CaptionColour caption = CaptionColour::Font)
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

// A text of the form in the player's language.
QString translated(const char* english)
{
    return platform::fromCp1252(platform::translateText(english));
}

template <class Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// The hint shows on the status line and is the control's accessible description.
void setHint(QWidget* control, const char* hint)
{
    control->setStatusTip(translated(hint));
    control->setAccessibleDescription(translated(hint));
}

enum class Align { Left, Centre };
enum class Wrap { No, Yes };

TLabel* label(QWidget* form, const char* name, QRect box, const Text& caption, const FontSpec& font,
              Align align = Align::Left, Wrap wrap = Wrap::No)
{
    auto* control = place(new TLabel(form), name, box.x(), box.y(), box.width(), box.height());
    applyFont(control, font);
    control->setAlignment((align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    control->setWordWrap(wrap == Wrap::Yes);
    // The names the form gives the labels that handlers fill are not texts to translate.
    control->setInitialCaption(caption.empty() || caption == name ? caption : platform::translateText(caption));
    return control;
}

template <class Button>
Button* button(Button* control, const char* name, QRect box, const Text& caption, const FontSpec& font,
               const char* hint)
{
    place(control, name, box.x(), box.y(), box.width(), box.height());
    applyFont(control, font, std::is_same_v<Button, TButton> ? CaptionColour::System : CaptionColour::Font);
    control->setText(translated(caption.c_str()));
    if (hint)
        setHint(control, hint);
    return control;
}

} // namespace

void TForm1::createControls()
{
    // The question lies beneath the two pictures, which lie beneath everything else.
    Prob = label(this, "Prob", {0, 0, 474, 55}, "Prob", {clAqua, 48, false, "Arial"}, Align::Centre);
    Prob->setHeldFullWidth(true);

    Image1 = place(new TImage(this), "Image1", 0, 0, 105, 55);
    Image1->setAccessibleName(translated(QT_TRANSLATE_NOOP("Quorvel", "Quorvel picture")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2 = place(new TImage(this), "Image2", 366, 0, 107, 55);
    Image2->setAccessibleName(translated(QT_TRANSLATE_NOOP("Quorvel", "Quorvel picture")));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showPicturesForScreen();

    createTitleAndHelp();
    createNameAndSetup();
    createQuizAndResults();

    NStatusLine1 = new TNStatusLine(this, m_services.clock);
    NStatusLine1->setObjectName(QStringLiteral("NStatusLine1"));
    NStatusLine1->SetShowDate(false);
    NStatusLine1->SetiForeColor(QColor(0, 0, 128)); // clNavy
    NStatusLine1->SetColor(kSlateBlue);
    applyFont(NStatusLine1, {clLime, 11});

    chainTabOrder({Quit, Start, BitBtn3, CheckBox1, CheckBox2, CheckBox3, CheckBox4, SubBtn,
                 RadioButton1, RadioButton2, RadioButton6, RadioButton3, RadioButton4, RadioButton5, ONum, NumBtn,
                 CheckBox5, CheckBox6, CheckBox7, CheckBox8, TimeBtn, ExtBtn, NoBtn, ResBtn, PrtBtn,
                 CheckBox9, CheckBox10, HlpBtn, ClsHlp, Memo1});
}

void TForm1::showPicturesForScreen()
{
    const CornerPictures pictures = cornerPictures(devicePixelRatioF());
    Image1->setPixmap(pictures.left);
    Image2->setPixmap(pictures.right);
}

void TForm1::createTitleAndHelp()
{
    Label1 = label(this, "Label1", {104, 0, 262, 55}, QT_TRANSLATE_NOOP("Quorvel", "Quorvel"), {clAqua, 48, false, "CaflischScript Regular"},
                   Align::Centre);
    Label2 = label(this, "Label2", {-2, 56, 475, 23}, QT_TRANSLATE_NOOP("Quorvel", "Version 3.1"), {clLime, 16, false, "Comic Sans MS"},
                   Align::Centre);
    OmbLine = label(this, "OmbLine", {0, 80, 473, 20},
                    QT_TRANSLATE_NOOP("Quorvel", "Another educational postcardware program from the \"Ombrel\"."),
                    {clAqua, 15, false, "Comic Sans MS"}, Align::Centre);

    // Name screen labels are created here too, with the other labels, beneath the buttons.
    Label3 = label(this, "Label3", {102, 0, 269, 20}, QT_TRANSLATE_NOOP("Quorvel", "Please Type Your Name:"), {clWindowText, 16, true},
                   Align::Centre);
    Label4 = label(this, "Label4", {180, 52, 6, 20}, "", {clYellow, 16, true});
    Label5 = label(this, "Label5", {2, 111, 471, 16}, QT_TRANSLATE_NOOP("Quorvel", "Press [ENTER] when you are finished typing your name."),
                   {clWhite, 13}, Align::Centre);
    Subject = label(this, "Subject", {100, 0, 273, 19}, QT_TRANSLATE_NOOP("Quorvel", "Select the subjects for this session:"),
                    {clLime, 11, true}, Align::Centre, Wrap::Yes);
    Number = label(this, "Number", {100, 0, 273, 17}, QT_TRANSLATE_NOOP("Quorvel", "What numbers should we study?"), {clLime, 11, true},
                   Align::Centre, Wrap::Yes);
    Time = label(this, "Time", {100, 2, 273, 17}, QT_TRANSLATE_NOOP("Quorvel", "Time Limit for each answer:"), {clLime, 11, true}, Align::Centre,
                 Wrap::Yes);
    Label6 = label(this, "Label6", {212, 64, 9, 37}, "", {clWhite, 32});
    Crt = label(this, "Crt", {12, 110, 55, 16}, "Crt", {clWhite, 13, true});
    Wrn = label(this, "Wrn", {110, 110, 54, 16}, "Wrn", {clWhite, 13, true});
    Scr = label(this, "Scr", {290, 110, 50, 16}, "Scr", {clWhite, 13, true});
    Grd = label(this, "Grd", {390, 110, 48, 16}, "Grd", {clWhite, 13, true});
    CorAns = label(this, "CorAns", {124, 10, 70, 20}, "CorAns", {clLime, 16, true});
    WrnAns = label(this, "WrnAns", {262, 10, 68, 20}, "WrnAns", {clMaroon, 16, true});
    ScrAns = label(this, "ScrAns", {124, 44, 63, 20}, "ScrAns", {clYellow, 16, true});
    GrdAns = label(this, "GrdAns", {262, 44, 61, 20}, "GrdAns", {clWhite, 16, true});
    ResName = label(this, "ResName", {0, 79, 475, 20}, "ResName", {clWhite, 16}, Align::Centre, Wrap::Yes);
    Label7 = label(this, "Label7", {100, 0, 272, 93}, QT_TRANSLATE_NOOP("Quorvel", "Thanks for playing Quorvel!"), {clYellow, 32}, Align::Centre,
                   Wrap::Yes);

    Start = button(new TBitBtn(TBitBtn::Kind::Ok, this), "Start", {30, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Start"), {clBlack, 16, true},
                   QT_TRANSLATE_NOOP("Quorvel", "Click here to START"));
    HlpBtn = button(new TButton(this), "HlpBtn", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Help"), {clWhite, 16, true},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here for HELP."));
    Quit = button(new TBitBtn(TBitBtn::Kind::Cancel, this), "Quit", {364, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Exit"),
                  {clBlack, 16, true}, QT_TRANSLATE_NOOP("Quorvel", "Click here to EXIT"));

    Memo1 = place(new TMemo(this), "Memo1", 0, 0, 475, 97);
    applyFont(Memo1, kWindowFont);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, kSlateBlue);
    Memo1->setPalette(memoPalette);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(platform::fromCp1252(helpText(platform::translateText)));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setAccessibleName(translated(QT_TRANSLATE_NOOP("Quorvel", "Help")));
    ClsHlp = button(new TButton(this), "ClsHlp", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Exit"), {clWhite, 16, true}, nullptr);
}

void TForm1::createNameAndSetup()
{
    const FontSpec boxFont{clWindowText, 13, true};
    CheckBox1 = button(new TCheckBox(this), "CheckBox1", {172, 20, 119, 17}, QT_TRANSLATE_NOOP("Quorvel", "Addition ( + )"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose addition."));
    CheckBox2 = button(new TCheckBox(this), "CheckBox2", {172, 38, 129, 17}, QT_TRANSLATE_NOOP("Quorvel", "Subtraction ( - )"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose subtraction."));
    CheckBox3 = button(new TCheckBox(this), "CheckBox3", {172, 56, 145, 17}, QT_TRANSLATE_NOOP("Quorvel", "Multiplication ( x )"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose multiplication."));
    CheckBox4 = button(new TCheckBox(this), "CheckBox4", {172, 74, 145, 17}, QT_TRANSLATE_NOOP("Quorvel", "Division ( \xC3\xB7 )"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose division."));
    SubBtn = button(new TButton(this), "SubBtn", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "OK"), {clLime, 16, true},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here to enter your SUBJECT(S)."));

    RadioButton1 = button(new TRadioButton(this), "RadioButton1", {108, 20, 133, 17}, QT_TRANSLATE_NOOP("Quorvel", "Numbers 0 - 5 "), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose numbers 0 - 5."));
    RadioButton2 = button(new TRadioButton(this), "RadioButton2", {108, 44, 131, 17}, QT_TRANSLATE_NOOP("Quorvel", "Numbers 0 - 10"), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose numbers 0 - 10."));
    RadioButton6 = button(new TRadioButton(this), "RadioButton6", {108, 68, 131, 17}, QT_TRANSLATE_NOOP("Quorvel", "Numbers 0 - 12"), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose numbers 0 - 12."));
    RadioButton3 = button(new TRadioButton(this), "RadioButton3", {238, 20, 131, 17}, QT_TRANSLATE_NOOP("Quorvel", "Numbers 0 - 15"), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose numbers 0 - 15."));
    RadioButton4 = button(new TRadioButton(this), "RadioButton4", {238, 44, 131, 17}, QT_TRANSLATE_NOOP("Quorvel", "Numbers 0 - 20"), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose numbers 0 - 20."));
    RadioButton5 = button(new TRadioButton(this), "RadioButton5", {238, 68, 70, 17}, QT_TRANSLATE_NOOP("Quorvel", "Other : "), boxFont,
                          QT_TRANSLATE_NOOP("Quorvel", "Click here to choose your own number."));
    ONum = place(new TEdit(this), "ONum", 310, 62, 33, 24);
    applyFont(ONum, boxFont);
    ONum->setMaxLength(2);
    ONum->setEnabled(false);
    ONum->setAccessibleName(translated(QT_TRANSLATE_NOOP("Quorvel", "Other number")));
    setHint(ONum, QT_TRANSLATE_NOOP("Quorvel", "Enter another NUMBER here."));
    NumBtn = button(new TButton(this), "NumBtn", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "OK"), {clWindowText, 16, true},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here to enter your choice."));

    CheckBox5 = button(new TCheckBox(this), "CheckBox5", {122, 20, 101, 21}, QT_TRANSLATE_NOOP("Quorvel", "5 seconds"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 5 seconds."));
    CheckBox6 = button(new TCheckBox(this), "CheckBox6", {122, 44, 97, 17}, QT_TRANSLATE_NOOP("Quorvel", "10 seconds"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 10 seconds."));
    CheckBox7 = button(new TCheckBox(this), "CheckBox7", {122, 68, 97, 17}, QT_TRANSLATE_NOOP("Quorvel", "15 seconds"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 15 seconds."));
    CheckBox8 = button(new TCheckBox(this), "CheckBox8", {250, 20, 97, 17}, QT_TRANSLATE_NOOP("Quorvel", "30 seconds"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 30 seconds."));
    CheckBox9 = button(new TCheckBox(this), "CheckBox9", {250, 44, 97, 17}, QT_TRANSLATE_NOOP("Quorvel", "45 seconds"), boxFont,
                       QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 45 seconds."));
    CheckBox10 = button(new TCheckBox(this), "CheckBox10", {250, 68, 97, 17}, QT_TRANSLATE_NOOP("Quorvel", "60 seconds"), boxFont,
                        QT_TRANSLATE_NOOP("Quorvel", "Click here to choose 60 seconds."));
    TimeBtn = button(new TButton(this), "TimeBtn", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "OK"), {clWindowText, 16, true},
                     QT_TRANSLATE_NOOP("Quorvel", "Click here to enter your TIME LIMIT."));
}

void TForm1::createQuizAndResults()
{
    // NoBtn lies wholly behind ExtBtn, which comes later and so covers it.
    NoBtn = button(new TButton(this), "NoBtn", {226, 112, 19, 15}, QT_TRANSLATE_NOOP("Quorvel", "Click Here To Send Your Answer"), kWindowFont,
                   nullptr);
    NoBtn->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("Quorvel", "Sends the answer; Enter presses it.")));
    ExtBtn = button(new TButton(this), "ExtBtn", {196, 110, 75, 17}, QT_TRANSLATE_NOOP("Quorvel", "Exit"), {clWindowText, 11},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here to EXIT."));

    PrtBtn = button(new TButton(this), "PrtBtn", {30, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "Print"), {clWindowText, 16, true},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here to PRINT your results."));
    ResBtn = button(new TBitBtn(TBitBtn::Kind::Ok, this), "ResBtn", {364, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "OK"), {clYellow, 16, true},
                    QT_TRANSLATE_NOOP("Quorvel", "Click here to EXIT."));
    BitBtn3 = button(new TBitBtn(TBitBtn::Kind::Ok, this), "BitBtn3", {196, 104, 75, 25}, QT_TRANSLATE_NOOP("Quorvel", "OK"),
                     {clBlack, 16, true}, QT_TRANSLATE_NOOP("Quorvel", "Click here to close Quorvel."));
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
