/*
 * Tests both sides of the print dialog. optionsFor turns the caller's print flags into the
 * dialog's options. prepare writes a print setup into a QPrinter, and readBack reads it out again.
 * Each flag in options_data takes away one option, and a setup that passes through prepare and
 * readBack with nothing changed must come back field for field.
 */
#include "app/ui/PrinterChoice.h"

#include <QPrinter>
#include <QtTest>

// The print dialog itself is modal; what goes into it and what is read back
// from the printer it edits is tested here.
class TestPrinterChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void options_data();
    void options();
    void roundTrip_data();
    void roundTrip();
};

void TestPrinterChoice::options_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("pageRange");
    QTest::addColumn<bool>("toFile");
    // With no flags, every option is offered.
    QTest::newRow("none") << 0 << true << true << true;
    QTest::newRow("no selection") << int(PrintFlag::NoSelection) << false << true << true;
    QTest::newRow("no page numbers") << int(PrintFlag::NoPageNums) << true << false << true;
    QTest::newRow("hide print to file") << int(PrintFlag::HidePrintToFile) << true << true << false;
    // Disabling print to file removes that option just as hiding it does, and it combines with
    // NoSelection.
    QTest::newRow("disable print to file")
        << int(PrintFlag::DisablePrintToFile | PrintFlag::NoSelection) << false << true << false;
}

void TestPrinterChoice::options()
{
    QFETCH(int, flags);
    QFETCH(bool, selection);
    QFETCH(bool, pageRange);
    QFETCH(bool, toFile);
    const auto options = PrinterChoice::optionsFor(PrintFlags::fromInt(flags));
    QCOMPARE(options.testFlag(QAbstractPrintDialog::PrintSelection), selection);
    QCOMPARE(options.testFlag(QAbstractPrintDialog::PrintPageRange), pageRange);
    QCOMPARE(options.testFlag(QAbstractPrintDialog::PrintToFile), toFile);
}

// What the caller sets comes back unchanged when the user just presses OK.
void TestPrinterChoice::roundTrip_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The plain value 0x100 must come back unchanged as well, together with pages 0 to 0.
    QTest::newRow("all pages") << 0x100 << 1 << 0 << 0;
    QTest::newRow("page range") << int(PrintFlag::PageNums) << 2 << 3 << 5;
    QTest::newRow("selection, collated")
        << int(PrintFlag::Selection | PrintFlag::Collate) << 3 << 0 << 0;
}

void TestPrinterChoice::roundTrip()
{
    QFETCH(int, flags);
    QFETCH(int, copies);
    QFETCH(int, from);
    QFETCH(int, to);
    PrintSetup setup;
    setup.flags = PrintFlags::fromInt(flags);
    setup.copies = copies;
    setup.fromPage = from;
    setup.toPage = to;
    // The allowed page range is set on every row and checked afterwards, so prepare and readBack
    // must keep it as given.
    setup.min = 1;
    setup.max = 9;
    // The dialog is never shown, so readBack sees only what prepare wrote into this printer.
    QPrinter printer;
    PrinterChoice::prepare(printer, setup);
    const PrintSetup back = PrinterChoice::readBack(printer, setup);
    QCOMPARE(back.flags.toInt(), flags);
    QCOMPARE(back.copies, copies);
    QCOMPARE(back.fromPage, from);
    QCOMPARE(back.toPage, to);
    QCOMPARE(back.min, 1);
    QCOMPARE(back.max, 9);
}

QTEST_MAIN(TestPrinterChoice)
#include "tst_printerchoice.moc"
