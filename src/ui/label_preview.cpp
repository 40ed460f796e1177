#include "label_preview.h"

#include <QPainter>

LabelPreview::LabelPreview(QWidget *parent) : QWidget(parent) { }

void LabelPreview::showSheet(const labelPainting::LabelSheetJob &job, resistor::LabelFit fit)
{
    m_job = job;
    m_fit = fit;
    update();
}

void LabelPreview::paintEvent(QPaintEvent *)
{
    if (!m_job) {
        return;
    }
    const resistor::Measure page = m_job->sheet.page;
    // Device pixels per micrometre of paper, the whole page in view with a pixel of border.
    const double scale = std::min(double(width() - 2) / page.x, double(height() - 2) / page.y);
    const QSizeF paper(page.x * scale, page.y * scale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((width() - paper.width()) / 2, (height() - paper.height()) / 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(QPointF(), paper));
    painter.scale(scale, scale);
    labelPainting::paintSheetPage(painter, *m_job, m_fit, 0);
}
