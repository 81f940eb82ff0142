// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Faces.h"
#include "support/FormFixture.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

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
    SKIP_WITHOUT_THE_WINDOWS_FACES();
    if (QFontDatabase::families(QFontDatabase::Devanagari).isEmpty())
        GTEST_SKIP() << "no face draws Devanagari (fonts-freefont-ttf or fonts-noto-core); the name is measured in one";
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

// Rows of a picture that hold anything but its background (the colour of its bottom-left
// corner).
int inkRows(const QImage& picture)
{
    const QColor background = picture.pixelColor(0, picture.height() - 1);
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Thai tone marks stacked above a vowel (น้ำ) are drawn whole: the echo shows as many rows of
// ink as the same text drawn with room all round, in whichever face draws Thai.
TEST_F(NameScreen, marksStackedAboveALetterAreDrawnWhole)
{
    if (QFontDatabase::families(QFontDatabase::Thai).isEmpty())
        GTEST_SKIP() << "no font with Thai (fonts-freefont-ttf has it)";
    TLabel* echo = form->controls().Label4;
    for (const QString& name : {QStringLiteral("น้ำ"), QStringLiteral("สมศักดิ์"), QStringLiteral("Émile")}) {
        SCOPED_TRACE(name.toStdString());
        type(name);
        QImage free(echo->width() + 40, echo->height() * 4, QImage::Format_ARGB32);
        free.fill(Qt::black);
        {
            QPainter painter(&free);
            painter.setFont(echo->font());
            painter.setPen(Qt::yellow);
            painter.drawText(QPoint(20, echo->height() * 2), echo->text());
        }
        EXPECT_GE(inkRows(echo->grab().toImage()), inkRows(free)) << "the tops or bottoms of the marks are cut off";
        for (int k = 0; k < 16; ++k)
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
