// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormFixture.h"

namespace {

class NameScreen : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        goToNameScreen();
    }
};

TEST_F(NameScreen, echoesTheNameWordByWordCapitalisedWithFiveTrailingBlanks)
{
    type("ann lee");
    EXPECT_EQ(session.PlayerName, "Ann Lee");
    EXPECT_EQ(form->controls().Label4->Caption(), "Ann Lee     ");
    EXPECT_EQ(form->controls().Label4->text(), QStringLiteral("Ann Lee     "));
}

TEST_F(NameScreen, echoLabelGrowsToTheRightKeepingItsLeftEdge)
{
    const int left = form->controls().Label4->x();
    type("a");
    const int narrow = form->controls().Label4->width();
    type("bcdefgh");
    EXPECT_EQ(form->controls().Label4->x(), left);
    EXPECT_GT(form->controls().Label4->width(), narrow);
}

TEST_F(NameScreen, enterAcceptsOnlyANameOfMoreThanTwoCharacters)
{
    type("ab");
    press(Qt::Key_Return);
    EXPECT_EQ(form->Caption(), "Quorvel - Your Name");
    EXPECT_EQ(session.PlayerName, "Ab");
    EXPECT_TRUE(boxes.shown.empty());

    type("c");
    press(Qt::Key_Return);
    EXPECT_EQ(form->Caption(), "Quorvel - Subjects");
    EXPECT_EQ(session.PlayerName, "Abc");
    EXPECT_EQ(shownControls(), (std::set<std::string>{"Image1", "Image2", "Subject", "CheckBox1", "CheckBox2",
                                                      "CheckBox3", "CheckBox4", "SubBtn"}));
    // The name is fixed once accepted: typing on the subjects screen goes nowhere.
    type("xyz");
    EXPECT_EQ(session.PlayerName, "Abc");
}

TEST_F(NameScreen, escapeAndOtherCharactersAreTypedIntoTheName)
{
    type("jo");
    press(Qt::Key_Escape);
    EXPECT_EQ(session.PlayerName, "Jo\x1b");
    EXPECT_EQ(exit.calls, 0);
}

TEST_F(NameScreen, charactersOfEveryScriptArriveWhole)
{
    type(QStringLiteral("ét€中Ж"));
    EXPECT_EQ(session.PlayerName, "ét€中Ж");
    EXPECT_EQ(form->controls().Label4->text(), QStringLiteral("ét€中Ж     "));
}

// A long name in a wide script, key by key: the echo shrinks so that the whole name stays in
// the window, and grows back once the name is short again.
TEST_F(NameScreen, aLongNameOfWideCharactersStaysInTheWindow)
{
    const TLabel* echo = form->controls().Label4;
    const int pixels = echo->font().pixelSize();
    for (const QString& wide : {QStringLiteral("क्ष्मी"), QStringLiteral("👨\u200D👩\u200D👧"), QStringLiteral("Ж")}) {
        SCOPED_TRACE(wide.toStdString());
        for (int k = 0; k < 16; ++k)
            type(wide);
        EXPECT_LE(echo->geometry().right(), form->width());
        EXPECT_GE(echo->x(), 0);
        for (int k = 0; k < 16; ++k)
            press(Qt::Key_Backspace);
        type("ann");
        EXPECT_EQ(echo->font().pixelSize(), pixels);
        for (int k = 0; k < 3; ++k)
            press(Qt::Key_Backspace);
    }
}

TEST_F(NameScreen, keysWithoutACharacterReachNoEntryRoutine)
{
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_Up, Qt::Key_F1, Qt::Key_Tab})
        press(key);
    EXPECT_EQ(session.PlayerName, "");
    EXPECT_EQ(form->controls().Label4->Caption(), "");
}

} // namespace
