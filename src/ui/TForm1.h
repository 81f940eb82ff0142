// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "Controls.h"
#include "Screens.h"
#include "components/Alarm.h"
#include "components/Nstatln.h"
#include "game/Random.h"
#include "game/SessionState.h"
#include "results/ResultsFile.h"

#include <QWidget>

#include <array>
#include <exception>
#include <initializer_list>
#include <vector>

class Clock;

namespace platform {
class Beeper;
class MessageBoxes;
class Printer;
class ProgramExit;
} // namespace platform

// What the window asks of the world outside it. Tests hand in recording doubles.
struct TFormServices {
    Clock& clock;
    platform::MessageBoxes& boxes;
    platform::Beeper& beeper;
    platform::ProgramExit& exit;
    platform::Printer& printer;
    TProfileWrite writeProfile;
};

// The game's one window. It creates every control of every screen at once, switches
// screens by showing and hiding them, routes keys by the window's rules and carries
// the game's handlers, which read and write the session record directly.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(TSessionState& session, TFormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's caption as Windows-1252 text.
    void setCaption(const Text& caption);
    const Text& Caption() const { return m_caption; }

    // Shown on the status line over the window itself and over controls without a hint.
    static const char* const kWindowHint;

    // The key-press handler: name entry until the quiz starts, answer entry from then on.
    using KeyPressHandler = void (TForm1::*)(QObject* Sender, char& Key);
    KeyPressHandler OnKeyPress = &TForm1::testing;

    // The screen now showing: the last one entered.
    Screen currentScreen() const { return m_screen; }
    const std::vector<QWidget*>& screenControls(Screen screen) const;

    // Handlers.
    void StartClick(QObject* Sender);
    void HlpBtnClick(QObject* Sender);
    void ClsHlpClick(QObject* Sender);
    void QuitClick(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void testing(QObject* Sender, char& Key);
    void testing2(QObject* Sender, char& Key);
    void SubBtnClick(QObject* Sender);
    void NumBtnClick(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RadioButton3Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void RadioButton5Click(QObject* Sender);
    void RadioButton6Click(QObject* Sender);
    void CheckBox5Click(QObject* Sender);
    void CheckBox6Click(QObject* Sender);
    void CheckBox7Click(QObject* Sender);
    void CheckBox8Click(QObject* Sender);
    void CheckBox9Click(QObject* Sender);
    void CheckBox10Click(QObject* Sender);
    void TimeBtnClick(QObject* Sender);
    void Go();
    void NoBtnClick(QObject* Sender);
    void AlarmDone(TAlarm* Sender, Text AlarmMessage);
    void CheckAns();
    void Data(const Text& answer, const Text& mark);
    void NoMore();
    void ExtBtnClick(QObject* Sender);
    void Results();
    void ResBtnClick(QObject* Sender);
    void SaveResults();
    void PrtBtnClick(QObject* Sender);

    // Controls shown on every screen.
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

    // Shown on every screen, along the bottom edge.
    TNStatusLine* NStatusLine1 = nullptr;

    // Components without a place on the screen.
    TAlarm* Alarm1 = nullptr;

    // The quiz's random generator, one for the whole program.
    TRandom Random;

    // Says to a screen reader what changes on the window while the focus stays put.
    TAnnouncer* Announcer = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void inputMethodEvent(class QInputMethodEvent* event) override;

private:
    void createControls();
    // The corner pictures drawn from the bitmap that suits the screen's pixel density.
    void showPicturesForScreen();
    void createTitleAndHelp();
    void createNameAndSetup();
    void createQuizAndResults();
    void chainTabOrder(std::initializer_list<QWidget*> order);
    void bindHandlers();
    // Runs a handler; an error that ends it goes to the default error box here, before it
    // could unwind through Qt's code.
    template <class Handler>
    void guarded(Handler&& handler);
    void connectClick(QAbstractButton* control, void (TForm1::*handler)(QObject*));
    void bindSetupHandlers();
    void bindQuizHandlers();
    void showRunningTotals();
    void chooseOnlyTime(TCheckBox* clicked);
    std::array<TCheckBox*, 6> timeBoxes() const;
    void showError(const char* text);
    void buildScreenTable();

    // Showing and hiding: hiding the control that holds the focus gives it to the window.
    void showControls(std::initializer_list<QWidget*> controls);
    void hideControl(QWidget* control);

    // Screens change only through these two, which read the screen table. A handler that
    // shows a box, draws a question or writes a file between the two calls them around it.
    // leave() hides the screen's controls; enter() makes it the current screen, sets its
    // caption and shows its controls.
    void leave(Screen screen);
    void enter(Screen screen);
    // The caption of a screen; the quiz's carries the question number.
    Text screenCaption(Screen screen) const;

    // The key rules.
    bool routeKeyPress(class QKeyEvent* key);
    void deliverCharacter(char key);
    // Composed characters (dead keys, input methods) are taken on the name and quiz screens.
    void acceptComposedText(bool accept);

    TSessionState& Session;
    TFormServices m_services;
    Text m_caption;
    // One row per screen: its controls, its caption, and the buttons that Enter and Escape
    // press there.
    struct ScreenEntry {
        std::vector<QWidget*> controls;
        const char* caption = "";
        QPushButton* defaultButton = nullptr;
        QPushButton* cancelButton = nullptr;
    };
    std::array<ScreenEntry, kScreenCount> m_screens;
    Screen m_screen = Screen::Title;
    const ScreenEntry& entry(Screen screen) const { return m_screens[static_cast<std::size_t>(screen)]; }
};

void showHandlerError(platform::MessageBoxes& boxes, const std::exception_ptr& error);

template <class Handler>
void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        showHandlerError(m_services.boxes, std::current_exception());
    }
}
