// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Announcer.h"
#include "FormControls.h"
#include "Screens.h"
#include "components/Ticker.h"
#include "game/Quiz.h"
#include "results/ResultsFile.h"

#include <QWidget>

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
struct FormServices {
    Clock& clock;
    platform::MessageBoxes& boxes;
    platform::Beeper& beeper;
    platform::ProgramExit& exit;
    platform::Printer& printer;
    ProfileWrite writeProfile;
    MakeTicker makeTicker = makeTimerTicker;
    Announcer::Publish publishAccessibility = &QAccessible::updateAccessibility;
};

// The game's one window. It creates every control of every screen at once, switches
// screens by showing and hiding them and routes keys by the window's rules. Its handlers
// pass each event to the quiz model and apply what it decided: sounds, boxes, captions,
// screen changes and what a screen reader is told.
class TForm1 : public QWidget, private FormControls {
    Q_OBJECT
public:
    TForm1(TSessionState& session, FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's caption.
    const Text& Caption() const { return m_caption; }
    // The screen now showing: the last one entered, and the controls each screen shows.
    Screen currentScreen() const { return m_screen; }
    const std::vector<QWidget*>& screenControls(Screen screen) const;
    // The controls and components, by name.
    const FormControls& controls() const { return *this; }

    // Shown on the status line over the window itself and over controls without a hint.
    static const Translatable kWindowHint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void inputMethodEvent(class QInputMethodEvent* event) override;

private:
    // Handlers, named after the control and event they serve or after what they do.
    void StartClick(QObject* Sender);
    void HlpBtnClick(QObject* Sender);
    void ClsHlpClick(QObject* Sender);
    void QuitClick(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void testing(QObject* Sender, Text& Key);
    void testing2(QObject* Sender, Text& Key);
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
    void NoMore();
    void ExtBtnClick(QObject* Sender);
    void Results();
    void ResBtnClick(QObject* Sender);
    void SaveResults();
    void PrtBtnClick(QObject* Sender);

    // The key-press handler: name entry until the quiz starts, answer entry from then on.
    using KeyPressHandler = void (TForm1::*)(QObject* Sender, Text& Key);
    KeyPressHandler OnKeyPress = &TForm1::testing;

    void createControls();
    void createTitleAndHelp();
    void createNameAndSetup();
    void createQuizAndResults();
    void createComponents();
    void chainTabOrder(std::initializer_list<QWidget*> order);
    // The corner pictures drawn from the bitmap that suits the screen's pixel density.
    void showPicturesForScreen();
    void bindHandlers();
    void bindSetupHandlers();
    void bindQuizHandlers();
    // Runs a handler; an error that ends it goes to the default error box here, before it
    // could unwind through Qt's code.
    template <class Handler>
    void guarded(Handler&& handler);
    void connectClick(QAbstractButton* control, void (TForm1::*handler)(QObject*));

    void setCaption(const Text& caption);
    void showRunningTotals();
    void showBox(const Notice& notice);
    void chooseOnlyTime(TCheckBox* clicked);
    std::array<TCheckBox*, 6> timeBoxes() const;
    void buildScreenTable();

    // Hiding the control that holds the focus gives it to the window.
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
    void deliverText(const QString& text);
    void deliverCharacter(Text key);
    // Composed characters (dead keys, input methods) are taken on the name and quiz screens.
    void acceptComposedText(bool accept);

    const TSessionState& session() const { return m_quiz.session(); }

    FormServices m_services;
    Quiz m_quiz;
    Announcer* m_announcer = nullptr;
    bool m_watchingScreen = false;
    Text m_caption;
    // One row per screen: its controls, its caption, and the buttons that Enter and Escape
    // press there.
    struct ScreenEntry {
        std::vector<QWidget*> controls;
        Translatable caption;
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
