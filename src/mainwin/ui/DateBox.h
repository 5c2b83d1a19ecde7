#pragma once

#include <QDateEdit>

// A date box in the one format the main window shows dates in. Besides
// editing section by section, it takes a whole date typed over its whole
// text or pasted into it (the order month/day/year or year-month-day, the
// weekday optional), and it can show nothing at all: a cleared record view
// has no date to show. A date typed whole takes effect when the user leaves
// the box, presses Enter or a key that is not part of a date; one that is
// not a date leaves the box's date as it was, and Escape abandons it.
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
    bool isBlank() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool startsWholeDate(const QKeyEvent &event) const;
    void showTyped();
    void finishTyping();
    void abandonTyping();

    // What the user has typed over the whole text; null when not typing so.
    QString m_typed;
};
