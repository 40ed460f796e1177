#pragma once

// The first sheet of a labels job, painted by the same painter as the PDF and scaled to the
// widget: the paper in white on the window's background, the labels where they will be printed.

#include "label_painting.h"

#include <QWidget>

#include <optional>

class LabelPreview final : public QWidget
{
    Q_OBJECT

public:
    explicit LabelPreview(QWidget *parent = nullptr);

    void showSheet(const labelPainting::LabelSheetJob &job, resistor::LabelFit fit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<labelPainting::LabelSheetJob> m_job;
    resistor::LabelFit m_fit;
};
