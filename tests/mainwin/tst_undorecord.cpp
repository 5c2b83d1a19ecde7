#include "EditingSession.h"
#include "db/core/DataControl.h"
#include "mainwin/core/CommandName.h"
#include "mainwin/ui/RecordPanel.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace {

QString dateText(double serial)
{
    return DateSerial::toDate(serial).toString(QStringLiteral("M/d/yyyy"));
}

QVariant current(MainWindow &window, const char *field)
{
    return window.dataControl()->value(QLatin1String(field));
}

QString statusText(MainWindow &window)
{
    return window.commandBar()->paneText(QLatin1String(CommandName::HelpPane));
}

void deleteCurrent(EditingSession &session, MainWindow &window)
{
    session.platform.answerNextMessage(MsgResult::Ok);
    command(window, QLatin1String(CommandName::Delete));
}

} // namespace

// Undo Delete / Undo Save in the real main window: from the Record menu and
// by its shortcut in a box of the record view, newest change first.
class TestUndoRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void deletesAndSavesComeBackInReverseOrder();
    void lastWorkoutComesBackIntoAnEmptyView();
    void closingOrAppendingEndsTheHistory();
};

void TestUndoRecord::deletesAndSavesComeBackInReverseOrder()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 3));
    const QString undo = QLatin1String(CommandName::UndoRecord);
    QVERIFY(!toolEnabled(*window, undo));
    QCOMPARE(barTool(*window, undo)->caption(), QStringLiteral("Und&o Delete/Save"));

    // The newest workout gets a location and is saved; then it and the next go.
    auto *location
        = qobject_cast<QPlainTextEdit *>(window->recordPanel()->fieldEdit(RecordField::Location));
    QVERIFY(location);
    location->setFocus();
    QTest::keyClicks(location, "Lakeside");
    command(*window, QLatin1String(CommandName::Save));
    QVERIFY(toolEnabled(*window, undo));
    deleteCurrent(session, *window);
    deleteCurrent(session, *window);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QCOMPARE(current(*window, "Date").toDouble(), 40000.0);

    // The shortcut from the location box brings back the last one deleted.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    location->setFocus();
    QTest::keyClick(location, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    QCOMPARE(current(*window, "Date").toDouble(), 40001.0);
    QCOMPARE(statusText(*window),
        QStringLiteral("Undone: the workout of %1 is back.").arg(dateText(40001)));

    // The menu command brings back the first one deleted, with its new location.
    command(*window, undo);
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 3);
    QCOMPARE(current(*window, "Date").toDouble(), 40002.0);
    QCOMPARE(location->toPlainText(), QStringLiteral("Lakeside"));

    // Then the save goes: the location is as it was before.
    command(*window, undo);
    QCOMPARE(current(*window, "Date").toDouble(), 40002.0);
    QVERIFY(current(*window, "Route").toString().isEmpty());
    QVERIFY(location->toPlainText().isEmpty());
    QCOMPARE(statusText(*window),
        QStringLiteral("Undone: the save of the workout of %1.").arg(dateText(40002)));
    QVERIFY(!toolEnabled(*window, undo));
    QCOMPARE(session.platform.messages.size(), 2);
}

void TestUndoRecord::lastWorkoutComesBackIntoAnEmptyView()
{
    EditingSession session;
    auto window = session.start(session.database("w.mdb", 1));
    deleteCurrent(session, *window);
    QVERIFY(!window->recordPanel()->fieldEdit(RecordField::Distance)->isEnabled());
    command(*window, QLatin1String(CommandName::UndoRecord));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QVERIFY(window->recordPanel()->fieldEdit(RecordField::Distance)->isEnabled());
    QVERIFY(toolEnabled(*window, QLatin1String(CommandName::Delete)));
    QCOMPARE(current(*window, "Distance").toDouble(), 10.0);
}

void TestUndoRecord::closingOrAppendingEndsTheHistory()
{
    EditingSession session;
    const QString path = session.database("w.mdb", 2);
    auto window = session.start(path);
    deleteCurrent(session, *window);
    QVERIFY(toolEnabled(*window, QLatin1String(CommandName::UndoRecord)));
    command(*window, QLatin1String(CommandName::Close));
    QVERIFY(!toolEnabled(*window, QLatin1String(CommandName::UndoRecord)));
    command(*window, QLatin1String(CommandName::RecentFile1));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 1);
    QVERIFY(!toolEnabled(*window, QLatin1String(CommandName::UndoRecord)));
    QVERIFY(window->dataControl()->history().isEmpty());

    // Append rewrites the file: what was deleted before stays deleted.
    deleteCurrent(session, *window);
    QVERIFY(toolEnabled(*window, QLatin1String(CommandName::UndoRecord)));
    session.platform.answerNextFile(session.database("more.mdb", 2));
    // The copy runs while its progress window shows, which closes itself.
    session.platform.modalScript = [](QObject &progress) {
        auto &dialog = static_cast<QDialog &>(progress);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    };
    command(*window, QLatin1String(CommandName::Append));
    QCOMPARE(window->dataControl()->recordset()->recordCount(), 2);
    QVERIFY(!toolEnabled(*window, QLatin1String(CommandName::UndoRecord)));
    QVERIFY(window->dataControl()->history().isEmpty());
}

QTEST_MAIN(TestUndoRecord)
#include "tst_undorecord.moc"
