#include <QTest>
class TestOptionsDialog : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
