#pragma once

#include <QDateEdit>

// A date box in the one format the main window shows dates in. Besides
// editing section by section, it takes a whole date pasted into it (the
// order month/day/year or year-month-day, the weekday optional), and it can
// show nothing at all: a cleared record view
// has no date to show.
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
};
