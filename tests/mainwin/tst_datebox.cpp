/*
 * Drives a DateBox the way a user types into it. The box sits on a shown, active form between two
 * line edits, and focus starts in the first edit. ScriptedPlatform collects the messages the box
 * raises, so tests can check for none or count them. The data-driven tests vary how the caret
 * enters the box and what is typed. Each test then checks where focus went, the box's date and the
 * shown text. Text that is not a date is kept in the box and reported with a message, while Escape
 * gives the typing up.
 */
#include "ScriptedPlatform.h"
#include "mainwin/ui/DateBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Typing into a date box as the user does: a whole date typed over it from
// wherever the caret is, one Tab stop, and nothing typed lost without a word.
class TestDateBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typedDateIsTaken_data();
    void typedDateIsTaken();
    void textThatIsNoDateIsKeptWithAMessage_data();
    void textThatIsNoDateIsKeptWithAMessage();
    void escapeGivesTheTypingUp();
    void upAndDownStillStepTheDate();

private:
    // A form of a date box between two one-line boxes, shown and active.
    std::unique_ptr<QWidget> m_form;
    // These three are children of m_form and die with it in cleanup; they must not be used after
    // that.
    DateBox *m_date = nullptr;
    QLineEdit *m_before = nullptr;
    QLineEdit *m_after = nullptr;
    // Created before the form and destroyed after it, so every message the box raises has a
    // receiver.
    std::unique_ptr<ScriptedPlatform> m_platform;
};

namespace {

// The date the box holds at the start; refused or abandoned typing must leave it unchanged.
const QDate Start(2026, 12, 18);

// How the caret reaches the box: Tab from the first edit, setFocus as a command would, or a click
// at the left edge, right edge or centre of the inner edit.
enum class Entry { Tab, Focus, ClickAtStart, ClickAtEnd, ClickInMiddle };

} // namespace

// Registered so Entry can be a QTest data column.
Q_DECLARE_METATYPE(Entry)

void TestDateBox::init()
{
    m_platform = std::make_unique<ScriptedPlatform>();
    m_form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_form.get());
    m_before = new QLineEdit(m_form.get());
    m_date = new DateBox(m_form.get());
    m_after = new QLineEdit(m_form.get());
    layout->addWidget(m_before);
    layout->addWidget(m_date);
    layout->addWidget(m_after);
    m_date->setDate(Start);
    m_form->show();
    // Focus and key events reach only widgets in the active window, so the test waits until the
    // form really is active.
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Starting in the first edit makes a single Tab land in the date box.
    m_before->setFocus();
}

void TestDateBox::cleanup()
{
    m_form.reset();
    m_platform.reset();
}

void TestDateBox::typedDateIsTaken_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("keys"); // "\b" is Backspace
    QTest::addColumn<QDate>("date");
    const QDate pi(2024, 3, 14);
    QTest::newRow("after Tab") << Entry::Tab << "3/14/2024" << pi;
    QTest::newRow("as a command leaves it") << Entry::Focus << "3/14/2024" << pi;
    QTest::newRow("clicked at the start") << Entry::ClickAtStart << "3/14/2024" << pi;
    QTest::newRow("clicked at the end") << Entry::ClickAtEnd << "3/14/2024" << pi;
    QTest::newRow("clicked in the middle") << Entry::ClickInMiddle << "3/14/2024" << pi;
    QTest::newRow("year first with weekday") << Entry::Tab << "2024-03-14 Thursday" << pi;
    // "3/15", Backspace removes the 5, and 4 follows, giving "3/14/2024".
    QTest::newRow("corrected with Backspace") << Entry::Tab << "3/15\b4/2024" << pi;
}

// The date typed becomes the box's date and the next Tab leaves the box at
// once: what is typed after it lands in the next box, whole.
void TestDateBox::typedDateIsTaken()
{
    QFETCH(Entry, entry);
    QFETCH(QString, keys);
    QFETCH(QDate, date);
    // The box's inner edit, used for click positions and to read the shown text.
    QLineEdit *text = m_date->findChild<QLineEdit *>();
    switch (entry) {
    case Entry::Tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
    case Entry::Focus:
        m_date->setFocus();
        break;
    case Entry::ClickAtStart:
        // Inset 3 pixels so the click lands inside the text area rather than on the frame.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        break;
    case Entry::ClickAtEnd:
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(text->width() - 3, text->height() / 2));
        break;
    case Entry::ClickInMiddle:
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        break;
    }
    // However the box was entered, focus must be on the box itself before typing.
    QCOMPARE(QApplication::focusWidget(), m_date);
    // Keys are sent one at a time so that "\b" becomes a Backspace key press rather than a
    // character.
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(m_date, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_date, QString(key));
    }
    QTest::keyClick(m_date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_after);
    QCOMPARE(m_date->date(), date);
    // Once taken, the date is shown reformatted as month/day/four-digit year followed by the
    // weekday name.
    QCOMPARE(text->text(), date.toString(QStringLiteral("M/d/yyyy dddd")));
    // After the Tab these keys go to m_after; an unchanged date proves none of them reached the
    // box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25.5"));
    QCOMPARE(m_after->text(), QStringLiteral("25.5"));
    QCOMPARE(m_date->date(), date);
    QVERIFY(m_platform->messages.isEmpty());
}

void TestDateBox::textThatIsNoDateIsKeptWithAMessage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byClick"); // left by a click into the next box, else by Tab
    // Rejected inputs: a two-digit year, a day that does not exist, and a plain number.
    QTest::newRow("two-digit year, Tab") << "3/14/24" << false;
    QTest::newRow("no such day, Tab") << "2/30/2024" << false;
    QTest::newRow("a number, click") << "25.5" << true;
}

void TestDateBox::textThatIsNoDateIsKeptWithAMessage()
{
    QFETCH(QString, typed);
    QFETCH(bool, byClick);
    m_date->setFocus();
    QTest::keyClicks(m_date, typed);
    if (byClick) {
        QTest::mouseClick(m_after, Qt::LeftButton);
        // A click moves focus away before the box checks its text, so the message can arrive later
        // and is waited for; the Tab path is checked at once.
        QTRY_COMPARE(m_platform->messages.size(), 1);
    } else {
        QTest::keyClick(m_date, Qt::Key_Tab);
    }
    QCOMPARE(
        m_platform->messageTexts(), QStringList {QStringLiteral("Please enter a valid date.")});
    // Focus returns to the box, the typed text stays and the date is still Start.
    QCOMPARE(QApplication::focusWidget(), m_date);
    QCOMPARE(m_date->findChild<QLineEdit *>()->text(), typed);
    QCOMPARE(m_date->date(), Start);
    QVERIFY(m_date->isTyping());
    // Committing the same bad text fails again and raises a second message.
    QVERIFY(!m_date->commitTyping());
    QCOMPARE(m_platform->messages.size(), 2);

    // Typed over again, it is taken.
    QTest::keyClicks(m_date, QStringLiteral("7/4/2025"));
    QVERIFY(m_date->commitTyping());
    QCOMPARE(m_date->date(), QDate(2025, 7, 4));
}

void TestDateBox::escapeGivesTheTypingUp()
{
    m_date->setFocus();
    QTest::keyClicks(m_date, QStringLiteral("3/1"));
    // Escape leaves typing mode and restores the text shown for Start.
    QTest::keyClick(m_date, Qt::Key_Escape);
    QVERIFY(!m_date->isTyping());
    QCOMPARE(m_date->findChild<QLineEdit *>()->text(), QStringLiteral("12/18/2026 Friday"));
    // After Escape, one Tab leaves the box with no message.
    QTest::keyClick(m_date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_after);
    QCOMPARE(m_date->date(), Start);
    QVERIFY(m_platform->messages.isEmpty());
}

void TestDateBox::upAndDownStillStepTheDate()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(m_date, Qt::Key_Up);
    // Up changes the date and Down returns exactly to Start, so the two keys step in opposite
    // directions.
    QVERIFY(m_date->date() != Start);
    QTest::keyClick(m_date, Qt::Key_Down);
    QCOMPARE(m_date->date(), Start);
    // Shift+Tab leaves backwards, in one step too.
    QTest::keyClick(m_date, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_before);
}

QTEST_MAIN(TestDateBox)
#include "tst_datebox.moc"
