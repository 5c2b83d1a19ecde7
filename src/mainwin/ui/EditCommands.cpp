/*
 * Carries out cut, copy, paste and undo on whichever of the three Qt text widget kinds it is
 * given, picking the kind by qobject_cast. It also answers the questions that enable those
 * commands. Clipboard traffic goes through the platform object rather than through the Qt
 * clipboard. editable() gates every command that changes text. Copy needs only a selection, so it
 * also works on read-only boxes.
 */
#include "mainwin/ui/EditCommands.h"

#include "app/core/Platform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Multi-line selections separate paragraphs with U+2029.
QString plainSelection(const QTextCursor &cursor)
{
    // Each separator becomes '\n', so two selected paragraphs "a" and "b" reach the clipboard as
    // "a\nb".
    return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// textCursor() returns a copy: removing the selection through it edits the document, and setting
// it back moves the box's caret to where the selection was.
template <typename Box> void cutFrom(Box *box)
{
    QTextCursor cursor = box->textCursor();
    Platform::instance().setClipboardText(plainSelection(cursor));
    cursor.removeSelectedText();
    box->setTextCursor(cursor);
}

} // namespace

bool EditCommands::isTextBox(const QWidget *widget)
{
    // Read-only boxes count as text boxes here; editable() is the separate check.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget);
}

bool EditCommands::editable(const QWidget *widget)
{
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return false;
}

bool EditCommands::canUndo(const QWidget *widget)
{
    // A QLineEdit keeps its own undo history, while the other two kinds keep theirs in the
    // document.
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->isUndoAvailable();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->document()->isUndoAvailable();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return rich->document()->isUndoAvailable();
    return false;
}

bool EditCommands::hasSelection(const QWidget *widget)
{
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->hasSelectedText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->textCursor().hasSelection();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return rich->textCursor().hasSelection();
    return false;
}

void EditCommands::cut(QWidget *widget)
{
    if (!editable(widget) || !hasSelection(widget))
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        Platform::instance().setClipboardText(line->selectedText());
        // del() removes the selected text, and a selection is guaranteed by the check above.
        line->del();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        cutFrom(plain);
    } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        cutFrom(rich);
    }
}

void EditCommands::copy(QWidget *widget)
{
    if (!hasSelection(widget))
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        Platform::instance().setClipboardText(line->selectedText());
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        Platform::instance().setClipboardText(plainSelection(plain->textCursor()));
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        Platform::instance().setClipboardText(plainSelection(rich->textCursor()));
}

void EditCommands::paste(QWidget *widget)
{
    if (!editable(widget))
        return;
    const QString text = Platform::instance().clipboardText();
    // An empty clipboard leaves the box untouched. The multi-line kinds get plain text only, so no
    // formatting is pasted.
    if (text.isEmpty())
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->insert(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        plain->insertPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        rich->insertPlainText(text);
}

void EditCommands::undo(QWidget *widget)
{
    // Only editability is checked, not canUndo(); undoing with no history does nothing in Qt.
    if (!editable(widget))
        return;
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->undo();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        plain->undo();
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        rich->undo();
}
