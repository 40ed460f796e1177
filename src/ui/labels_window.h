#pragma once

// «Этикетки»: drawer labels for a series over a range or for typed values, on a ready sheet (a
// preset, or one of the label-template database, read when the window is made and found by any
// part of its name) or one typed by its measures, with the choices of the command `labels`:
//   the choices --core readers--> values, sheet, bands, tolerance --labelContent, bestFit-->
//   a job; its first sheet in the preview (the PDF's painter), how many sheets and labels, and
//   what a small label leaves out; or instead of all that one message naming what to change.
//   «Сохранить PDF…» writes the job through the command's writer, after a file dialog that asks
//   before replacing a file; «Печать…» paints the same pages on a printer at 100 %.
// Every change of a choice is shown at once. Nothing is kept between runs.

#include "label_painting.h"
#include "label_templates.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>

namespace Ui {
class LabelsWindow;
}

class LabelsWindow final : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsWindow(QWidget *parent = nullptr);
    ~LabelsWindow() override;

    // Shows the window, or brings it to the front when it is open already.
    void showAndRaise();
    // Beside the window when the screen has room, else where it covers the fewest of keepClear
    // (global rectangles), always wholly on the screen.
    void placeBeside(QWidget *window, const QList<QRect> &keepClear);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Job
    {
        labelPainting::LabelSheetJob sheetJob;
        resistor::LabelFit fit;
    };

    void fillChoices();
    void fillSheets(const std::string &mark);
    void connectChoices();
    void enableChoices();
    void showJob();
    Job chosenJob() const;
    resistor::SheetGeometry chosenSheet(const std::string &mark) const;
    resistor::SheetGeometry readySheet() const;
    resistor::SheetGeometry typedSheet(const std::string &mark) const;
    void showSummary(const Job &job);
    void saveToPdf();
    void print();

    std::unique_ptr<Ui::LabelsWindow> ui;
    labelTemplates::TemplateDatabase m_templates;
    std::optional<Job> m_job;
    QPointer<QWidget> m_neighbour;
    QList<QRect> m_keepClear;
    bool m_placed = false;
};
