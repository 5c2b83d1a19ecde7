#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Keeps a box to digits (and any further characters it is given): a typed
// character outside them is dropped with the system's warning sound. Keys
// that type nothing (moves, Delete, Tab, Enter, Escape) and shortcuts held
// with Ctrl pass, and Backspace always does. A validator on the box refuses
// pasted text that the keys could not have typed.
class DigitKeyFilter : public QObject
{
    Q_OBJECT
public:
    // Filters the box's keys for as long as the box lives.
    static void install(QLineEdit *box, const QString &extra = QString());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DigitKeyFilter(QLineEdit *box, const QString &extra);
    bool accepts(const QString &typed) const;

    QString m_extra;
};
