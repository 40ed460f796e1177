#pragma once

#include <QColor>
#include <QComboBox>

// The colour shown beside an entry's name; invalid for a name that is no colour.
QColor swatchColour(const QString &name);

// An editable colour drop-down that reports user changes only, and completes typed text the way
// the decoder expects:
//   - picking with the mouse, Up/Down (list open or closed) or the wheel selects the entry;
//   - each typed character, list open or closed, looks for the first entry, in list order and
//     ignoring case and the difference of е and ё, that begins with the text before the
//     highlighted part plus that character; a match is selected and its tail highlighted,
//     otherwise the character goes in and the box has no selection;
//   - any other edit of the text (Backspace, Delete, paste, …) selects the entry the whole text
//     names, or else removes the selection.
// changed() fires on each of these (on a match only when the selected position moved). Changes
// made by the program — selection, text, list, enabled state — never fire it. A text that is
// neither the prompt nor an entry shows in a warning colour and is described as unrecognised.
class ColourBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit ColourBox(QWidget *parent = nullptr);

    // The text of a box without a selection until the user types.
    static QString promptText();

    // What a screen reader says of the box besides its name and colour; an unrecognised colour
    // adds its mark.
    void setDescription(const QString &text);
    // Replaces the list; the box keeps its text and has no selection afterwards.
    void setEntries(const QStringList &names);
    // Removes the selection and shows text instead.
    void showWithoutSelection(const QString &text);

    void showPopup() override;

Q_SIGNALS:
    void changed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool handleTyping(QKeyEvent *event);
    bool handleListKey(QKeyEvent *event);
    void stepInList(int step);
    void typeCharacter(const QString &character);
    int firstEntryStartingWith(const QString &prefix) const;
    int entryNamed(const QString &text) const;
    void takeEditedText();
    void selectKeepingText(int index);
    void dropSelectionAfterEdit();

    bool listIsOpen() const;
    void showSelectionInList();
    bool isRecognised() const;
    void showRecognition();

    bool m_typing = false;
    bool m_listPrepared = false;
    QString m_description;
};
