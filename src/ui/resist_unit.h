#pragma once

// The main window. The path of a colour change:
//   a colour box (ColourBox::changed, user changes only) → cb1Change / cb6Change → go, which reads
//   the band count from rb1..rb3 and the six selected positions into a BandSelection → the
//   decoding core (decoding::runSteps on the one EvaluationState kept for the whole run) →
//   vivod writes the core's result text into the memo mm1 and the result line st1.
// A band-count switch (rb1Click..rb3Click) enables boxes 5 and 6, clears every box with
// reset_boxes, reloads the lists of boxes 3 and 4 (fill_lists_4 / fill_lists_56) and empties the
// results; it does not evaluate. The status line lb1 follows the mouse over the window's areas
// (HoverHints); the three buttons are one Tab stop that the arrow keys go round (RadioRing).
// The "Подбор" window (TPodbor, built on its first opening) gets the selection after every
// evaluation and band-count switch through readingChanged(), and hands a selection back to
// applySelection(): each such change is a step on m_steps, which Ctrl+Z in either window takes
// back and its redo repeats, until the user changes the boxes by hand. The «Делитель» window
// (DividerWindow) hands a divider's part to applySelection() the same way.

#include "analise_lines_v1_1.h"

#include <QFont>
#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}
class TAboutBox;
class TForm2;
class LabelsWindow;
class TPodbor;
class DividerWindow;
class QUndoStack;

class TForm1 final : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The about and reference windows are created after the main window; the menu opens them.
    void setCompanionWindows(TAboutBox *aboutBox, TForm2 *form2);

    decoding::BandSelection currentSelection() const;
    // Switches to the selection's band count, picks its colours as the program (no change events),
    // evaluates once and brings the window to the front; one step for Ctrl+Z.
    void applySelection(const decoding::BandSelection &selection);
    // The same without the step and without coming to the front: what undo and redo do.
    void showSelection(const decoding::BandSelection &selection);

Q_SIGNALS:
    void readingChanged(const decoding::BandSelection &selection);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cb1Change();
    void cb6Change();
    void changeByHand();
    void go();
    void vivod();

    void rb1Click();
    void rb2Click();
    void rb3Click();
    void switchBandCount(int bands);
    void reset_boxes();
    void fill_lists_4();
    void fill_lists_56();
    void clearResults();

    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void openDivider();
    void openLabelsWindow();

    void FormMouseMove();
    void Panel1MouseMove();
    void Label2MouseMove();
    void Panel3MouseMove();
    void mm1MouseMove();
    void connectSignals();
    void nameForAccessibility();
    void fitFontToRooms(const QFont &designed);
    void setUpStatusLine();

    int bandCount() const;
    QList<QRect> boxAreas() const;

    std::unique_ptr<Ui::TForm1> ui;
    decoding::EvaluationState m_evaluation;
    QFont m_memoFont;
    QFont m_resultFont;
    TAboutBox *m_aboutBox = nullptr;
    TForm2 *m_form2 = nullptr;
    std::unique_ptr<TPodbor> m_podbor;
    std::unique_ptr<DividerWindow> m_divider; // built on its first opening
    std::unique_ptr<LabelsWindow> m_labelsWindow;
    QUndoStack *m_steps = nullptr;
    bool m_showingSelection = false; // its band-count switch is not the user's
};
