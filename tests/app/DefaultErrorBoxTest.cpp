#include "app/QuorvelApplication.h"
#include "support/FormFixture.h"

#include <QPushButton>

#include <stdexcept>

namespace {

// An error that escapes a handler is shown by the application's default error box, the
// rest of the handler is skipped and the program goes on.
class DefaultErrorBox : public ::testing::Test {
public:
    void SetUp() override
    {
        application()->setErrorBoxes(&boxes);
        button.setObjectName(QStringLiteral("failing"));
        QObject::connect(&button, &QPushButton::clicked, [this] {
            ++attempts;
            throw std::runtime_error("'1.5' is not a valid integer value");
            ++completed; // never reached
        });
        button.show();
        QApplication::setActiveWindow(&button);
        button.setFocus();
    }
    void TearDown() override { application()->setErrorBoxes(nullptr); }

    static QuorvelApplication* application() { return static_cast<QuorvelApplication*>(QApplication::instance()); }

    RecordingMessageBoxes boxes;
    QPushButton button;
    int attempts = 0;
    int completed = 0;
};

TEST_F(DefaultErrorBox, showsTheMessageWithAFullStopUnderTheApplicationTitle)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], (ShownBox{platform::MessageKind::Error, "Quorvel 3.1",
                                        "'1.5' is not a valid integer value."}));
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(DefaultErrorBox, letsTheProgramGoOnTakingEvents)
{
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST(DefaultErrorBoxInTheWindow, catchesAnErrorRaisedByAKeyRoutedToAButton)
{
    RecordingMessageBoxes boxes;
    TSessionState session{};
    SteppedClock clock;
    RecordingBeeper beeper;
    RecordingExit exit;
    RecordingProfileWriter profile;
    RecordingPrinter printer;
    TForm1 form(session, {clock, boxes, beeper, exit, printer, profile.writer()});
    DefaultErrorBox::application()->setErrorBoxes(&boxes);
    QObject::connect(form.Start, &QPushButton::clicked, [] { throw std::runtime_error("Printing in progress"); });
    form.show();
    QApplication::setActiveWindow(&form);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    DefaultErrorBox::application()->setErrorBoxes(nullptr);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Printing in progress.");
    // The handler connected before it ran and its change stays.
    EXPECT_EQ(form.Caption(), "Quorvel - Your Name");
}

} // namespace
