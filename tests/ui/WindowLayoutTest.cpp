// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormFixture.h"

namespace {

// Adds nothing to the fixture but a suite name; GoogleTest builds a new fixture object for each
// test, so the show() calls in one test rely on nothing done in another.
class WindowLayout : public FormFixture {};

TEST_F(WindowLayout, sendButtonLiesWhollyBehindTheQuizExitButton)
{
    // Both buttons have to be shown first, because childAt() skips hidden widgets and the stacking
    // check would then prove nothing.
    form->controls().NoBtn->show();
    form->controls().ExtBtn->show();
    EXPECT_TRUE(form->controls().ExtBtn->geometry().contains(form->controls().NoBtn->geometry()));
    const QRect send = form->controls().NoBtn->geometry();
    // geometry() is in the form's coordinates, which is what childAt() expects.
    // QRect::bottomRight() is the last pixel inside the rectangle, so all three points really lie
    // on the covered button.
    for (QPoint point : {send.topLeft(), send.center(), send.bottomRight()})
        EXPECT_EQ(form->childAt(point), form->controls().ExtBtn);
}

TEST_F(WindowLayout, everyScreenShowsOnlyItsOwnControls)
{
    // The nine screens' control lists never overlap, and each names a control of the window.
    std::set<QWidget*> seen;
    for (Screen screen : kAllScreens) {
        for (QWidget* control : form->screenControls(screen)) {
            // insert().second is false when the pointer is already in the set, so a control listed
            // by two screens, or twice by one, fails here under its object name.
            EXPECT_TRUE(seen.insert(control).second) << control->objectName().toStdString();
            // The parent must be the form itself; a control nested in another widget would fail.
            EXPECT_EQ(control->parentWidget(), form.get());
        }
    }
}

TEST_F(WindowLayout, picturesLieAboveTheQuestionAndWindowedControlsAboveLabels)
{
    // With the question hidden, childAt() would pass over it and the three points could not show
    // what is stacked above it.
    form->controls().Prob->show();
    EXPECT_EQ(form->childAt(10, 10), form->controls().Image1);
    EXPECT_EQ(form->childAt(470, 10), form->controls().Image2);
    EXPECT_EQ(form->childAt(237, 10), form->controls().Label1); // title label over the question
}

TEST_F(WindowLayout, controlsUseTheirOwnFaceSizeAndColour)
{
    EXPECT_EQ(form->controls().Label1->font().family(), QStringLiteral("CaflischScript Regular"));
    EXPECT_EQ(form->controls().Label1->font().pixelSize(), 48);
    EXPECT_EQ(form->controls().Label1->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(form->controls().OmbLine->text(),
              QStringLiteral("Another educational postcardware program from the \"Ombrel\"."));
    // The two escaped bytes are the UTF-8 form of the division sign, hence fromUtf8(); the space
    // after them also ends the hex escape.
    EXPECT_EQ(form->controls().CheckBox4->text(), QString::fromUtf8("Division ( \xc3\xb7 )"));
    EXPECT_TRUE(form->controls().Start->font().bold());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 128, 192));
    EXPECT_EQ(form->controls().Memo1->palette().color(QPalette::Base), QColor(128, 128, 192));
    EXPECT_EQ(form->controls().Memo1->palette().color(QPalette::Text), QColor(255, 255, 255));
    // The viewport is a widget of its own with its own palette, so the memo's colours alone do not
    // settle what its text area uses.
    EXPECT_EQ(form->controls().Memo1->viewport()->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_FALSE(form->controls().ONum->isEnabled());
    EXPECT_EQ(form->controls().ONum->maxLength(), 2);
}

} // namespace

namespace {

// The darkest pixel inside the control's caption area (its middle, away from the frame).
int darkestLuma(QWidget* control)
{
    // grab() renders the widget to a pixmap, so the result reflects what is painted rather than
    // what the palette claims.
    const QImage image = control->grab().toImage();
    // QRect edges are inclusive: a 40 by 20 image leaves x 6 to 33 and y 5 to 14. An image too
    // small for the margins leaves no pixels, and the result stays 255.
    const QRect middle = QRect(QPoint(0, 0), image.size()).adjusted(6, 5, -6, -5);
    int darkest = 255;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

class CaptionColours : public FormFixture {};

TEST_F(CaptionColours, standardButtonsUseTheSystemButtonTextBitmapButtonsTheirFontColour)
{
    // Read from the application palette instead of a fixed colour, so the expectation follows the
    // style in use.
    const QColor systemText = QApplication::palette().color(QPalette::ButtonText);
    for (QPushButton* standard : {form->controls().HlpBtn, form->controls().ClsHlp, form->controls().SubBtn, form->controls().NumBtn, form->controls().TimeBtn,
                                  form->controls().ExtBtn, form->controls().PrtBtn, form->controls().NoBtn}) {
        SCOPED_TRACE(standard->objectName().toStdString());
        EXPECT_EQ(standard->palette().color(QPalette::ButtonText), systemText);
    }
    const std::pair<QPushButton*, QColor> bitmapButtons[] = {
        {form->controls().Start, Qt::black}, {form->controls().Quit, Qt::black}, {form->controls().ResBtn, QColor(255, 255, 0)}, {form->controls().BitBtn3, Qt::black}};
    for (const auto& [button, colour] : bitmapButtons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), colour);
    }
    // Face, size and weight stay those of the form.
    EXPECT_EQ(form->controls().HlpBtn->font().pixelSize(), 16);
    EXPECT_TRUE(form->controls().HlpBtn->font().bold());
}

TEST_F(CaptionColours, helpCaptionIsDrawnInDarkPixelsOnItsFace)
{
    // White on the light button face was all but invisible.
    EXPECT_LT(darkestLuma(form->controls().HlpBtn), 100);
}

TEST_F(CaptionColours, aDisabledEditFieldDrawsItsDigitsGreyed)
{
    const QColor disabledText = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    // If the disabled colour were black, the checks below could not tell greyed digits from normal
    // ones, so the test stops here.
    ASSERT_NE(disabledText, QColor(Qt::black));
    EXPECT_EQ(form->controls().ONum->palette().color(QPalette::Disabled, QPalette::Text), disabledText);
    EXPECT_EQ(form->controls().ONum->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));

    // A preset range disables the field whatever it holds; its digits must not stay black.
    goToNameScreen();
    type("ann\r");
    click(form->controls().CheckBox1);
    click(form->controls().SubBtn);
    // The field starts out disabled, so this choice has to come before the click and the typing
    // that put 42 into it.
    click(form->controls().RadioButton5);
    click(form->controls().ONum);
    type("42");
    click(form->controls().RadioButton2);
    // These two assertions guard the pixel check: it only means something if the field is disabled
    // and still holds digits to draw.
    ASSERT_FALSE(form->controls().ONum->isEnabled());
    ASSERT_EQ(form->controls().ONum->text(), QStringLiteral("42"));
    // The minimum covers the whole middle area, so a single black pixel in the digits, with a grey
    // value of 0, is enough to fail.
    EXPECT_GT(darkestLuma(form->controls().ONum), 60);
}

} // namespace
