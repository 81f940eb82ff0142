// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Faces.h"
#include "support/FormFixture.h"
#include "form/HelpText.h"
#include "ui/Pictures.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using Names = std::set<std::string>;

// The names are compared as whole sets, so a control that shows when it should not fails a test
// just as a missing one does. The order of the names does not matter.
const Names kTitleControls{"Image1", "Image2", "Label1", "Label2", "OmbLine", "Start", "HlpBtn", "Quit"};
// The two pictures belong here although the memo lies over them on this screen: a covered control
// still counts as shown.
const Names kHelpControls{"Image1", "Image2", "Memo1", "ClsHlp"};
const Names kNameControls{"Image1", "Image2", "Label3", "Label4", "Label5"};
// The sizes the window's icon is drawn at.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

class TitleScreen : public FormFixture {};

TEST_F(TitleScreen, opensWithItsCaptionItsControlsAndStartHoldingTheFocus)
{
    EXPECT_EQ(form->Caption(), "Velquist Presents:");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velquist Presents:"));
    EXPECT_EQ(shownControls(), kTitleControls);
    EXPECT_EQ(QApplication::focusWidget(), form->controls().Start);
    EXPECT_EQ(form->currentScreen(), Screen::Title);
}

TEST_F(TitleScreen, windowHasAFixedClientAreaAndNoMaximizeButton)
{
    EXPECT_EQ(form->size(), QSize(474, 161));
    // Equal minimum and maximum sizes are what keep a Qt window from being resized. The size check
    // above would also pass for a resizable window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// A way of pressing a button on the title screen.
struct Press {
    // Ends up in the test's own name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
    // must be unique within its suite and hold no spaces or punctuation, as in "keypadEnter".
    const char* name;
    // Takes the common base fixture, so the same type serves both the Start and the Exit suite.
    std::function<void(FormFixture&)> act;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Press.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Press& press, std::ostream* out)
{
    *out << press.name;
}

class StartPressed : public TitleScreen, public ::testing::WithParamInterface<Press> {};

TEST_P(StartPressed, opensTheNameScreenWithTheFocusOnTheWindow)
{
    GetParam().act(*this);
    EXPECT_EQ(form->Caption(), "Quorvel - Your Name");
    EXPECT_EQ(shownControls(), kNameControls);
    // The window itself holds the focus, so typed characters reach name entry.
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    // The key that pressed Start must not also arrive as the first character of the name; Space is
    // the case most likely to show that.
    EXPECT_EQ(session.PlayerName, "");
    EXPECT_EQ(exit.calls, 0);
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter with KeypadModifier,
// so each needs its own case. The key presses set no focus first: they act on the focus the screen
// opens with.
INSTANTIATE_TEST_SUITE_P(
    Ways, StartPressed,
    ::testing::Values(Press{"click", [](FormFixture& t) { t.click(t.form->controls().Start); }},
                      Press{"Enter", [](FormFixture& t) { t.press(Qt::Key_Return); }},
                      Press{"keypadEnter", [](FormFixture& t) { t.press(Qt::Key_Enter, Qt::KeypadModifier); }},
                      Press{"Space", [](FormFixture& t) { t.press(Qt::Key_Space); }}),
    [](const auto& info) { return std::string(info.param.name); });

class ExitPressed : public TitleScreen, public ::testing::WithParamInterface<Press> {};

TEST_P(ExitPressed, endsTheProgram)
{
    GetParam().act(*this);
    // Exactly one call: a press handled twice, say by both the window and the button, fails here.
    EXPECT_EQ(exit.calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExitPressed,
                         ::testing::Values(Press{"Escape", [](FormFixture& t) { t.press(Qt::Key_Escape); }},
                                           Press{"click", [](FormFixture& t) { t.click(t.form->controls().Quit); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreen, escapeWithAModifierDoesNotEndTheProgram)
{
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(exit.calls, 0);
    EXPECT_EQ(form->Caption(), "Velquist Presents:");
}

TEST_F(TitleScreen, typedCharactersAreDropped)
{
    type("abc");
    EXPECT_EQ(session.PlayerName, "");
    EXPECT_EQ(form->Caption(), "Velquist Presents:");
}

TEST_F(TitleScreen, enterPressesTheFocusedButtonRatherThanTheDefault)
{
    press(Qt::Key_Tab); // Start -> Help, the next visible control in tab order
    // Stops the test if the focus is elsewhere, since Return would then say nothing about the Help
    // button. Had Return gone to Start instead, the caption below would be "Quorvel - Your Name".
    ASSERT_EQ(QApplication::focusWidget(), form->controls().HlpBtn);
    press(Qt::Key_Return);
    EXPECT_EQ(form->Caption(), "Quorvel - Help");
}

TEST_F(TitleScreen, hintsAreStatusTipsNeverToolTips)
{
    EXPECT_EQ(form->controls().Start->statusTip(), QStringLiteral("Click here to START"));
    EXPECT_EQ(form->controls().HlpBtn->statusTip(), QStringLiteral("Click here for HELP."));
    EXPECT_EQ(form->controls().Quit->statusTip(), QStringLiteral("Click here to EXIT"));
    EXPECT_FALSE(form->statusTip().isEmpty());
    // The search is recursive, so widgets inside a control, such as the memo's viewport, are
    // checked too.
    for (QWidget* control : form->findChildren<QWidget*>())
        EXPECT_TRUE(control->toolTip().isEmpty()) << control->objectName().toStdString();
}

TEST_F(TitleScreen, cornerPicturesAreMirrorImagesOnTheWindowColour)
{
    const QImage left = form->controls().Image1->pixmap().toImage();
    const QImage right = form->controls().Image2->pixmap().toImage();
    ASSERT_EQ(left.size(), QSize(107, 55));
    EXPECT_EQ(left.mirrored(true, false), right);
    // The picture's corner pixel must have the window's colour, or its edge would stand out
    // against the background.
    EXPECT_EQ(QColor(left.pixel(0, 0)), QColor(127, 127, 191));
    EXPECT_EQ(form->controls().Image1->size(), QSize(105, 55));
    EXPECT_FALSE(form->windowIcon().isNull());
}

// The font files this process has mapped (FreeType maps each face it opens).
std::set<std::string> mappedFontFiles()
{
    std::set<std::string> files;
    // Linux lists the process's mappings here, one per line. Where the list cannot be opened, the
    // result is an empty set.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The address, permission, offset, device and inode fields hold no slash, so the first one
        // starts the path. A line ending in /usr/share/fonts/a.ttf yields just that path;
        // anonymous mappings have no slash and are passed over. A file mapped in several pieces is
        // kept once, because the result is a set.
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf("/fonts/", path) >= 0)
            files.insert(line.mid(path).toStdString());
    }
    return files;
}

// Made and drawn, the title screen opens the files of the faces it shows and no other: not
// the platform's default face, in which a text control lays out its empty text as it is made.
class TitleScreenFaces : public FormFixture {
public:
    void SetUp() override
    {
        // Must come before the base SetUp(): files mapped while the fixture is set up then count
        // as new, while those mapped by earlier tests in the same process do not.
        before = mappedFontFiles();
        FormFixture::SetUp();
    }
    std::set<std::string> before;
};

TEST_F(TitleScreenFaces, onlyTheFacesItShowsAreOpened)
{
    // Once past the skip, grab() paints the window straight away, so faces that are opened at
    // drawing time are mapped before the list is read again. The picture itself is not needed.
    SKIP_WITHOUT_THE_WINDOWS_FACES();
    (void)form->grab();
    // Gathers each unexpected path, so that one failure message names them all.
    std::string others;
    for (const std::string& file : mappedFontFiles()) {
        const bool shown = file.find("FreeSans") != std::string::npos || file.find("Z003") != std::string::npos
                           || file.find("ComicNeue") != std::string::npos;
        if (!before.contains(file) && !shown)
            others += file + ' ';
    }
    EXPECT_EQ(others, "");
}

TEST(Pictures, sharpScreensGetPicturesMadeAtTwiceAndThreeTimesTheSize)
{
    // The ratio is rounded up to the next scale made and stops at three: 1.25 takes the
    // double-size picture, and 4.0 takes the triple-size one.
    const struct {
        qreal ratio;
        QString resource;
        int scale;
    } cases[] = {
        {1.0, QStringLiteral(":/quorvel/corner.png"), 1},
        {1.25, QStringLiteral(":/quorvel/corner@2x.png"), 2},
        {2.0, QStringLiteral(":/quorvel/corner@2x.png"), 2},
        {3.0, QStringLiteral(":/quorvel/corner@3x.png"), 3},
        {4.0, QStringLiteral(":/quorvel/corner@3x.png"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const CornerPictures pictures = cornerPictures(windowDescription().cornerPicture, c.ratio);
        const QImage made(c.resource);
        // At scale 3 the file must be 321 by 165 pixels. A resource that fails to load has size 0
        // by 0 and stops the test here.
        ASSERT_EQ(made.size(), QSize(107, 55) * c.scale);
        EXPECT_EQ(pictures.left.devicePixelRatio(), c.scale);
        // The larger pixel count is cancelled by the device pixel ratio: 214 by 110 at ratio 2
        // still takes up 107 by 55 in the window's layout.
        EXPECT_EQ(pictures.left.deviceIndependentSize(), QSizeF(107, 55));
        // Both sides are brought to one format, so the comparison is about colours and not about
        // how each image is stored.
        EXPECT_EQ(pictures.left.toImage().convertToFormat(QImage::Format_RGB32), made.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(pictures.right.toImage(), pictures.left.toImage().mirrored(true, false));
        EXPECT_EQ(pictures.right.devicePixelRatio(), c.scale);
        EXPECT_EQ(QColor(made.pixel(0, 0)), QColor(127, 127, 191));
    }
}

TEST_F(TitleScreen, theWindowHasItsIconAtOnceAndAtEverySizeOnceItIsUp)
{
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    // Has to stay between the two checks: before it just the 32-pixel icon is asked for, and the
    // full set may arrive with the events handled here.
    QCoreApplication::processEvents();
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    for (const int size : kIconSizes)
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST(Pictures, theIconIsDrawnAtEverySizeFromItsOwnBitmap)
{
    const QIcon icon = quorvelIcon();
    for (const int size : kIconSizes)
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
}

TEST(Pictures, theIconAtEachSizeIsThatSizesBitmapElseTheNextLargerDrawnDown)
{
    const QIcon icon = quorvelIcon();
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        // For size 48 this loads quorvel-48.png. The expected image below goes through QPixmap as
        // the icon's does, so any change of pixels in that conversion affects both sides alike.
        const QImage bitmap(QStringLiteral(":/quorvel/icons/quorvel-%1.png").arg(size));
        ASSERT_EQ(bitmap.size(), QSize(size, size));
        // As the window system is handed it: the pixmap's pixels, as straight alpha.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  QPixmap::fromImage(bitmap).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // No bitmap is 20 pixels wide. The 24-pixel one must be shrunk, not the 16-pixel one enlarged,
    // and the match is pixel for pixel, so the icon has to scale smoothly as the expected image
    // does.
    const QImage between = icon.pixmap(QSize(20, 20)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage larger(QStringLiteral(":/quorvel/icons/quorvel-24.png"));
    EXPECT_EQ(between.size(), QSize(20, 20));
    EXPECT_EQ(between, QPixmap::fromImage(larger.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(icon.pixmap(QSize(512, 512)).size(), QSize(256, 256)); // never drawn larger than its largest
}

class HelpScreen : public FormFixture {};

TEST_F(HelpScreen, helpAndBackAnyNumberOfTimesThenEnterStillStarts)
{
    for (int round = 0; round < 3; ++round) {
        click(form->controls().HlpBtn);
        EXPECT_EQ(form->Caption(), "Quorvel - Help");
        EXPECT_EQ(shownControls(), kHelpControls);
        click(form->controls().ClsHlp);
        EXPECT_EQ(form->Caption(), "Velquist Presents:");
        EXPECT_EQ(shownControls(), kTitleControls);
        // Closing the help leaves the focus on the window, not on Start as when the program opens.
        // The Return after the loop therefore shows that Enter starts without a focused button.
        EXPECT_EQ(QApplication::focusWidget(), form.get());
    }
    press(Qt::Key_Return);
    EXPECT_EQ(form->Caption(), "Quorvel - Your Name");
}

TEST_F(HelpScreen, enterEscapeAndCharactersChangeNothing)
{
    click(form->controls().HlpBtn);
    // Runs the same keys with the focus on the window and then on the memo, since each could
    // handle them differently. The casts give the list a single element type.
    for (QWidget* focus : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->controls().Memo1)}) {
        focus->setFocus();
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        type("hello 12");
        EXPECT_EQ(form->Caption(), "Quorvel - Help");
        EXPECT_EQ(shownControls(), kHelpControls);
        EXPECT_EQ(session.PlayerName, "");
        EXPECT_EQ(exit.calls, 0);
        EXPECT_EQ(form->controls().Memo1->toPlainText().toStdString(), helpText());
    }
}

TEST_F(HelpScreen, memoHoldsTheHelpTextReadOnlyScrollableAndOpensAtTheTop)
{
    click(form->controls().HlpBtn);
    const QStringList lines = form->controls().Memo1->toPlainText().split(QLatin1Char('\n'));
    // Each of the 44 lines is followed by a line break.
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines[0], QStringLiteral("Quorvel (version 3.1)  - October 15, 1997"));
    EXPECT_EQ(lines[2], QStringLiteral("Quorvel is a flash-card type mathematics game for Window95, designed for users age 4 - "));
    EXPECT_EQ(lines[25], QStringLiteral("When a \"flash card\" is displayed on the screen, simply type your answer and hit the [ENTER] "));
    EXPECT_EQ(lines[42], QStringLiteral("I hope you enjoy using Quorvel, as much as I did in creating it!"));
    EXPECT_EQ(lines[43], QString());

    EXPECT_TRUE(form->controls().Memo1->isReadOnly());
    EXPECT_EQ(form->controls().Memo1->verticalScrollBar()->value(), 0);
    // A maximum above 0 means that the text is taller than the field, so there is something to
    // scroll.
    EXPECT_GT(form->controls().Memo1->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form->controls().Memo1->geometry(), QRect(0, 0, 475, 97));
    EXPECT_EQ(form->controls().Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // The arrow keys scroll it while it holds the focus.
    click(form->controls().Memo1);
    ASSERT_EQ(QApplication::focusWidget(), form->controls().Memo1);
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Down);
    EXPECT_GT(form->controls().Memo1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form->controls().Memo1->toPlainText().toStdString(), helpText());
}

TEST_F(HelpScreen, memoCoversBothPictures)
{
    click(form->controls().HlpBtn);
    // childAt() returns the innermost widget at a point, which for a scrolling text field is its
    // viewport and not the field itself. The two points lie near the left and right ends of the
    // window, where the pictures are.
    EXPECT_EQ(form->childAt(10, 10), form->controls().Memo1->viewport());
    EXPECT_EQ(form->childAt(400, 10), form->controls().Memo1->viewport());
}

} // namespace

namespace {

// The help lines that the memo breaks so that one word stands alone on the last row.
std::vector<int> linesLeavingALoneWord(QPlainTextEdit* memo)
{
    std::vector<int> lonely;
    int number = 1;
    // Each block is one help line, counted from 1. The count advances in the loop header, so the
    // continue below cannot put it out of step.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next(), ++number) {
        const QTextLayout* layout = block.layout();
        // A line with fewer than two rows was not broken, so it cannot leave a word behind.
        if (!layout || layout->lineCount() < 2)
            continue;
        // The row's start and length are positions in the block's text, so mid() cuts out exactly
        // that row. Trimming matters because help lines can end in a space: a last row "it! "
        // becomes "it!" and is reported, while "creating it!" keeps its inner space and is not.
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const QString row = block.text().mid(last.textStart(), last.textLength()).trimmed();
        if (!row.isEmpty() && !row.contains(QLatin1Char(' ')))
            lonely.push_back(number);
    }
    return lonely;
}

TEST_F(HelpScreen, noHelpLineLeavesALoneWordOnARowOfItsOwn)
{
    // Where rows break depends on the widths of the letters, so the result means something just
    // with the expected faces.
    SKIP_WITHOUT_THE_WINDOWS_FACES();
    click(form->controls().HlpBtn);
    QApplication::processEvents();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // numbers of the lines at fault.
    EXPECT_EQ(linesLeavingALoneWord(form->controls().Memo1), std::vector<int>{});
}

} // namespace
