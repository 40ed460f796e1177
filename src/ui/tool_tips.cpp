#include "tool_tips.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace {

constexpr int wakeUpDelayMs = 500;
constexpr int displayTimeMs = 2500;

// Qt takes the pause before a tooltip from the style of the widget under the pointer.
class ToolTipTimingStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return wakeUpDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt takes the display time from the widget whose tooltip is asked for; a widget left at Qt's
// default gets ours just before its tooltip shows, whichever window it is in.
class ToolTipDisplayTime final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->toolTipDuration() < 0) {
                widget->setToolTipDuration(displayTimeMs);
            }
        }
        return false;
    }
};

} // namespace

void installToolTipTiming()
{
    static const bool installed = [] {
        // Without a base style the proxy makes the platform's default one of its own, so the
        // application's current style is not handed over twice.
        QApplication::setStyle(new ToolTipTimingStyle);
        qApp->installEventFilter(new ToolTipDisplayTime(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}
