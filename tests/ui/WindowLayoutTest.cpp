// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormFixture.h"

namespace {

class WindowLayout : public FormFixture {};

TEST_F(WindowLayout, sendButtonLiesWhollyBehindTheQuizExitButton)
{
    form->NoBtn->show();
    form->ExtBtn->show();
    EXPECT_TRUE(form->ExtBtn->geometry().contains(form->NoBtn->geometry()));
    const QRect send = form->NoBtn->geometry();
    for (QPoint point : {send.topLeft(), send.center(), send.bottomRight()})
        EXPECT_EQ(form->childAt(point), form->ExtBtn);
}

TEST_F(WindowLayout, everyScreenShowsOnlyItsOwnControls)
{
    // The nine screens' control lists never overlap, and each names a control of the window.
    std::set<QWidget*> seen;
    for (Screen screen : kAllScreens) {
        for (QWidget* control : form->screenControls(screen)) {
            EXPECT_TRUE(seen.insert(control).second) << control->objectName().toStdString();
            EXPECT_EQ(control->parentWidget(), form.get());
        }
    }
}

TEST_F(WindowLayout, picturesLieAboveTheQuestionAndWindowedControlsAboveLabels)
{
    form->Prob->show();
    EXPECT_EQ(form->childAt(10, 10), form->Image1);
    EXPECT_EQ(form->childAt(470, 10), form->Image2);
    EXPECT_EQ(form->childAt(237, 10), form->Label1); // title label over the question
}

TEST_F(WindowLayout, controlsUseTheirOwnFaceSizeAndColour)
{
    EXPECT_EQ(form->Label1->font().family(), QStringLiteral("CaflischScript Regular"));
    EXPECT_EQ(form->Label1->font().pixelSize(), 48);
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(form->OmbLine->text(),
              QStringLiteral("Another educational postcardware program from the \"Ombrel\"."));
    EXPECT_EQ(form->CheckBox4->text(), QString::fromUtf8("Division ( \xc3\xb7 )"));
    EXPECT_TRUE(form->Start->font().bold());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 128, 192));
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), QColor(128, 128, 192));
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(form->Memo1->viewport()->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_FALSE(form->ONum->isEnabled());
    EXPECT_EQ(form->ONum->maxLength(), 2);
}

} // namespace

namespace {

// The darkest pixel inside the control's caption area (its middle, away from the frame).
int darkestLuma(QWidget* control)
{
    const QImage image = control->grab().toImage();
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
    const QColor systemText = QApplication::palette().color(QPalette::ButtonText);
    for (QPushButton* standard : {form->HlpBtn, form->ClsHlp, form->SubBtn, form->NumBtn, form->TimeBtn,
                                  form->ExtBtn, form->PrtBtn, form->NoBtn}) {
        SCOPED_TRACE(standard->objectName().toStdString());
        EXPECT_EQ(standard->palette().color(QPalette::ButtonText), systemText);
    }
    const std::pair<QPushButton*, QColor> bitmapButtons[] = {
        {form->Start, Qt::black}, {form->Quit, Qt::black}, {form->ResBtn, QColor(255, 255, 0)}, {form->BitBtn3, Qt::black}};
    for (const auto& [button, colour] : bitmapButtons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), colour);
    }
    // Face, size and weight stay those of the form.
    EXPECT_EQ(form->HlpBtn->font().pixelSize(), 16);
    EXPECT_TRUE(form->HlpBtn->font().bold());
}

TEST_F(CaptionColours, helpCaptionIsDrawnInDarkPixelsOnItsFace)
{
    // White on the light button face was all but invisible.
    EXPECT_LT(darkestLuma(form->HlpBtn), 100);
}

TEST_F(CaptionColours, aDisabledEditFieldDrawsItsDigitsGreyed)
{
    const QColor disabledText = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_NE(disabledText, QColor(Qt::black));
    EXPECT_EQ(form->ONum->palette().color(QPalette::Disabled, QPalette::Text), disabledText);
    EXPECT_EQ(form->ONum->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));

    // A preset range disables the field whatever it holds; its digits must not stay black.
    goToNameScreen();
    type("ann\r");
    click(form->CheckBox1);
    click(form->SubBtn);
    click(form->RadioButton5);
    click(form->ONum);
    type("42");
    click(form->RadioButton2);
    ASSERT_FALSE(form->ONum->isEnabled());
    ASSERT_EQ(form->ONum->text(), QStringLiteral("42"));
    EXPECT_GT(darkestLuma(form->ONum), 60);
}

} // namespace
