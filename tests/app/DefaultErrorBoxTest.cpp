// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuorvelApplication.h"
#include "game/Scoring.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Qt's event code is built without exception support: an error unwinding through it to the
// application's net leaves behind what Qt allocated for that one event. The game catches its
// own handlers' errors before that; these tests exercise the net itself, so the leak
// checker is told to look away while they do.
class IgnoreEventLeaks {
public:
#if defined(__SANITIZE_ADDRESS__)
    IgnoreEventLeaks() { __lsan_disable(); }
    ~IgnoreEventLeaks() { __lsan_enable(); }
#endif
};

// A control whose handlers fail: a click raises a plain error, a key the game's own
// conversion error (whose message may hold any byte).
class FailingControl : public QWidget {
public:
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++clicks;
        throw std::runtime_error("Printing in progress");
    }
    void keyPressEvent(QKeyEvent* key) override { TextToInteger("1" + key->text().toStdString() + std::string(1, '\0')); }
};

// An error that escapes an event handler is shown by the application's default error box,
// the rest of the handler is skipped and the program goes on.
class DefaultErrorBox : public ::testing::Test {
public:
    void SetUp() override
    {
        application()->setErrorBoxes(&boxes);
        control.resize(50, 50);
        control.setFocusPolicy(Qt::StrongFocus);
        control.show();
        QApplication::setActiveWindow(&control);
        control.setFocus();
    }
    void TearDown() override { application()->setErrorBoxes(nullptr); }

    static QuorvelApplication* application() { return static_cast<QuorvelApplication*>(QApplication::instance()); }

    IgnoreEventLeaks ignore;
    RecordingMessageBoxes boxes;
    FailingControl control;
};

TEST_F(DefaultErrorBox, showsTheMessageWithAFullStopUnderTheApplicationTitle)
{
    QTest::mouseClick(&control, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (ShownBox{MessageKind::Error, "Quorvel 3.1", "Printing in progress."}));
    EXPECT_EQ(control.clicks, 1);
}

TEST_F(DefaultErrorBox, keepsTheWholeMessageOfTheGamesOwnErrors)
{
    QTest::keyClick(&control, Qt::Key_X);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, std::string("'1x\0' is not a valid integer value.", 35));
}

TEST_F(DefaultErrorBox, letsTheProgramGoOnTakingEvents)
{
    QTest::mouseClick(&control, Qt::LeftButton);
    QTest::keyClick(&control, Qt::Key_A);
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_EQ(control.clicks, 2);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

} // namespace

namespace {

// The default error box opens in boxes that live as long as the application: its own, when
// no others are set, and never ones that are gone.
TEST(ErrorBoxes, areTheApplicationsOwnWhenNoOthersAreSet)
{
    auto* application = static_cast<QuorvelApplication*>(QApplication::instance());
    {
        RecordingMessageBoxes recording;
        application->setErrorBoxes(&recording);
        EXPECT_EQ(&application->errorBoxes(), &recording);
        application->setErrorBoxes(nullptr);
    }
    EXPECT_EQ(&application->errorBoxes(), static_cast<platform::MessageBoxes*>(&application->messageBoxes()));
}

} // namespace
