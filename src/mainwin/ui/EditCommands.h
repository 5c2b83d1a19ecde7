#pragma once

class QWidget;

// The Edit menu's commands on whatever text box has the focus: single-line
// and multi-line boxes alike. The clipboard is the platform's, so tests see
// what was cut or copied. Anything that is not an editable text box is left
// alone and answers false.
class EditCommands
{
public:
    static bool isTextBox(const QWidget *widget);
    static bool canUndo(const QWidget *widget);
    static bool hasSelection(const QWidget *widget);

    static void cut(QWidget *widget);
    static void copy(QWidget *widget);
    static void paste(QWidget *widget);
    static void undo(QWidget *widget);

private:
    static bool editable(const QWidget *widget);
};
