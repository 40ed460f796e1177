#include "program_style.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

constexpr int wakeUpDelayMs = 500;
constexpr int displayTimeMs = 2500;

// An icon read from its file only when it is first drawn or measured. The menu bar makes its
// extension button, and asks for its icon, while the window is built; reading an image file first
// looks through every image plug-in installed, which costs more than the rest of the bar, before
// the window can show, for a button that shows only when the commands do not fit.
class DeferredIcon final : public QIconEngine
{
public:
    explicit DeferredIcon(std::function<QIcon()> read) : m_read(std::move(read)) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked while the button is laid out; answering would read the file.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    QIconEngine *clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon &icon()
    {
        if (m_read) {
            m_icon = m_read();
            m_read = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_read;
    QIcon m_icon;
};

// Qt's default style with the program's tooltip pause and the menu bar's extension icon deferred.
// Qt takes the pause before a tooltip from the style of the widget under the pointer.
class ProgramStyle final : public QProxyStyle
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

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton || option) {
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        return QIcon(new DeferredIcon([this, icon, widget = QPointer<const QWidget>(widget)] {
            return QProxyStyle::standardIcon(icon, nullptr, widget);
        }));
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

void installProgramStyle()
{
    static const bool installed = [] {
        // Without a base style the proxy makes the platform's default one of its own, so the
        // application's current style is not handed over twice.
        QApplication::setStyle(new ProgramStyle);
        qApp->installEventFilter(new ToolTipDisplayTime(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

QIcon programIcon()
{
    constexpr int side = 48;
    const QByteArray pixels
        = QResource(QStringLiteral(":/icons/koltsemer.rgba")).uncompressedData();
    Q_ASSERT(pixels.size() == side * side * 4);
    // The image only borrows the pixels; its copy owns them.
    const QImage image(
        reinterpret_cast<const uchar *>(pixels.constData()), side, side, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(image.copy()));
}
