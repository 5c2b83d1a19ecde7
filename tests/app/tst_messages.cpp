/*
 * Tests the message and error helpers through a ScriptedPlatform, which records every message
 * shown and can answer the next one with a chosen button. Each test makes its own scripted
 * platform, so recorded messages never carry over between tests. showMessage passes text, style
 * and caption on and fills in a fixed caption when none is given. reportError shows an error's
 * description with style 48 and shows nothing for a cancel, whether it receives an AppError or a
 * std::exception.
 */
#include "app/core/Messages.h"

#include "ScriptedPlatform.h"

#include <QtTest>
#include <stdexcept>

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showMessageRecordsTextStyleAndCaption_data();
    void showMessageRecordsTextStyleAndCaption();
    void showMessageReturnsTheButtonPressed();
    void reportErrorShowsDescriptionWithExclamation();
    void reportErrorOfCancelShowsNothing();
    void reportStandardException();
};

void TestMessages::showMessageRecordsTextStyleAndCaption_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expectedCaption");

    QTest::newRow("defaults") << 0 << QString() << "Veltro";
    QTest::newRow("information") << 64 << QString() << "Veltro";
    // A caption given by the caller is kept exactly as it is.
    QTest::newRow("own caption") << 305 << "Confirm Deletion"
                                 << "Confirm Deletion";
}

void TestMessages::showMessageRecordsTextStyleAndCaption()
{
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(QString, expectedCaption);

    ScriptedPlatform platform;
    showMessage(QStringLiteral("Some text"), MessageStyle::fromInt(style), caption);

    QCOMPARE(platform.messages.size(), 1);
    const ScriptedPlatform::Message &m = platform.messages.first();
    QCOMPARE(m.text, QStringLiteral("Some text"));
    // The style comes back through toInt as the same number, so fromInt and toInt lose nothing for
    // these values.
    QCOMPARE(m.style.toInt(), style);
    QCOMPARE(m.caption, expectedCaption);
    // No owner window is passed, so the recorded message has none.
    QCOMPARE(m.owner, nullptr);
}

void TestMessages::showMessageReturnsTheButtonPressed()
{
    ScriptedPlatform platform;
    // The scripted answer is used by one message only; the next call is answered by the default
    // button.
    platform.answerNextMessage(MsgResult::Cancel);
    QCOMPARE(showMessage(QStringLiteral("Delete?"), MessageStyle::fromInt(305)), MsgResult::Cancel);
    // Without a scripted answer the default button answers: Cancel for 305.
    QCOMPARE(showMessage(QStringLiteral("Delete?"), MessageStyle::fromInt(305)), MsgResult::Cancel);
    // Style 49 answers Ok, which shows that the default button depends on the style.
    QCOMPARE(showMessage(QStringLiteral("Delete?"), MessageStyle::fromInt(49)), MsgResult::Ok);
}

void TestMessages::reportErrorShowsDescriptionWithExclamation()
{
    ScriptedPlatform platform;
    // Only the description is shown; the number 3022 takes no part in the recorded text or
    // caption.
    reportError(AppError(3022, QStringLiteral("The changes were not successful.")));

    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.first().text, QStringLiteral("The changes were not successful."));
    QCOMPARE(platform.messages.first().style, 48);
    QCOMPARE(platform.messages.first().caption, QStringLiteral("Veltro"));
}

void TestMessages::reportErrorOfCancelShowsNothing()
{
    ScriptedPlatform platform;
    reportError(AppError::cancelPressed());
    // Bound to a std::exception reference, the cancel must still be recognised from the object
    // itself and not from its static type; the reference keeps the temporary alive.
    const std::exception &asStd
        = AppError(AppError::CancelPressed, QStringLiteral("Cancel Pressed"));
    reportError(asStd);
    QVERIFY(platform.messages.isEmpty());
}

void TestMessages::reportStandardException()
{
    ScriptedPlatform platform;
    // An exception that is not an AppError is shown with its what() text.
    reportError(std::runtime_error("disk full"));
    const std::exception &asStd = AppError(5, QStringLiteral("Invalid procedure call"));
    reportError(asStd);

    QCOMPARE(platform.messageTexts(),
        QStringList({QStringLiteral("disk full"), QStringLiteral("Invalid procedure call")}));
    // Both kinds of exception get the same style.
    QCOMPARE(platform.messages.at(0).style, 48);
    QCOMPARE(platform.messages.at(1).style, 48);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
