#pragma once

#include <QDateEdit>

// A date box in the one format the main window shows dates in. It is one
// stop of the Tab order, and whatever is typed into it is a whole date: the
// first key that types text starts a new text in place of the box's (wherever
// the caret was), which is edited as in any text box and read when the user
// leaves the box, presses Enter or a key that moves through the dates, or a
// command asks for it (commitTyping()). The orders month/day/year and
// year-month-day are read, the weekday optional; a pasted date is read the
// same way. A text that is no date is never dropped: the box says so and keeps
// it, with the focus, for the user to correct; Escape gives it up and shows
// the box's date again. Up and Down step the date's section under the caret,
// and the box can show nothing at all: a cleared record view has no date.
class DateBox : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    // The format every date box shows.
    static QString displayFormatText();
    // A whole date in any of the accepted forms, or an invalid date.
    static QDate parseWhole(const QString &text);

    // Shows no date until the next setDate(). Emits nothing.
    void showBlank();

    // True while a typed text waits to be read.
    bool isTyping() const { return !m_typed.isNull(); }
    // Reads the typed text, if any: a date becomes the box's date; anything
    // else is refused with a message and stays in the box, which takes the
    // focus. True when nothing typed is left waiting.
    bool commitTyping();
    // Gives up a typed text, if any, for the box's date: a date shown from
    // elsewhere takes the place of what was typed.
    void cancelTyping();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void stepFromWholeText(const QKeyEvent &event);
    void startTyping();
    void typeKey(QKeyEvent *event);
    void endTyping();
    void abandonTyping();
    void refuseTyped();
    void commitAfterLeaving();

    // Set while a typed text is edited in the box; null otherwise.
    QString m_typed;
    bool m_refusing = false;
};
