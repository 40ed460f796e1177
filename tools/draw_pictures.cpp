// Draws the two pictures the windows show and writes them into the given folder (default: the
// current one): band_order.bmp, the upright resistor of the reference window (24-bit, on white,
// which the window shows transparent), and portrait.jpg, the stylised author of the about window.
// Run it after changing the artwork and commit both files:
//     cmake --build build --target draw_pictures
//     QT_QPA_PLATFORM=offscreen build/tools/draw_pictures resources

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

struct Band
{
    int top;
    int height;
    QColor colour;
    const char *name;
};

// 4.7 kOhm, 1 %: yellow, violet, black, brown; the tolerance band apart near the lower lead.
const Band bands[] = {
    { 56, 11, QColor(250, 204, 0), "Первая полоса" },
    { 83, 11, QColor(128, 0, 160), "Вторая полоса" },
    { 107, 11, QColor(20, 20, 20), "Третья полоса" },
    { 131, 11, QColor(130, 70, 20), "Четвёртая полоса" },
    { 182, 16, QColor(130, 70, 20), "Пятая полоса" },
};

constexpr int axis = 48; // x of the leads and the body's middle
constexpr int bodyTop = 42;
constexpr int bodyBottom = 214;

// The body: wider caps at both ends around a slimmer middle, as on a film resistor.
QPainterPath bodyOutline()
{
    QPainterPath caps;
    caps.addRoundedRect(QRectF(axis - 18, bodyTop, 36, 42), 14, 14);
    caps.addRoundedRect(QRectF(axis - 18, bodyBottom - 42, 36, 42), 14, 14);
    QPainterPath middle;
    middle.addRect(QRectF(axis - 15, bodyTop + 30, 30, bodyBottom - bodyTop - 60));
    return caps.united(middle).simplified();
}

QImage drawBandOrder()
{
    QImage image(211, 255, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(axis, 0, axis, bodyTop + 4);
    painter.drawLine(axis, bodyBottom - 4, axis, 255);

    const QPainterPath body = bodyOutline();
    QLinearGradient shade(axis - 18, 0, axis + 18, 0);
    shade.setColorAt(0.0, QColor(150, 190, 225));
    shade.setColorAt(0.35, QColor(205, 228, 246));
    shade.setColorAt(1.0, QColor(140, 180, 215));
    painter.fillPath(body, shade);

    painter.save();
    painter.setClipPath(body);
    for (const Band &band : bands) {
        painter.fillRect(QRectF(axis - 20, band.top, 40, band.height), band.colour);
    }
    // A soft highlight over the bands keeps the body looking round.
    QLinearGradient gloss(axis - 18, 0, axis + 18, 0);
    gloss.setColorAt(0.0, QColor(0, 0, 0, 40));
    gloss.setColorAt(0.35, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 50));
    painter.fillRect(QRectF(axis - 20, bodyTop, 40, bodyBottom - bodyTop), gloss);
    painter.restore();

    painter.setPen(QPen(QColor(60, 90, 120), 1.2));
    painter.drawPath(body);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (const Band &band : bands) {
        const int y = band.top + band.height / 2;
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.drawLine(QPointF(axis + 22, y + 0.5), QPointF(axis + 38, y + 0.5));
        painter.setPen(Qt::black);
        painter.drawText(QRect(axis + 42, y - 8, 211 - axis - 42, 16),
            Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(band.name));
    }
    return image;
}

// A cheerful figure with a soldering iron: nobody's likeness.
QImage drawPortrait()
{
    QImage image(111, 145, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 145);
    sky.setColorAt(0.0, QColor(120, 170, 220));
    sky.setColorAt(1.0, QColor(225, 238, 250));
    painter.fillRect(image.rect(), sky);

    // Shoulders and shirt.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 90));
    painter.drawRoundedRect(QRectF(14, 98, 83, 70), 26, 26);
    painter.setBrush(QColor(235, 235, 225));
    painter.drawPolygon(QPolygonF({ QPointF(46, 98), QPointF(65, 98), QPointF(55.5, 114) }));

    // Neck, head, hair.
    painter.setBrush(QColor(238, 196, 160));
    painter.drawRect(QRectF(48, 82, 15, 20));
    painter.drawEllipse(QRectF(30, 30, 51, 58));
    painter.setBrush(QColor(90, 60, 40));
    painter.drawChord(QRectF(28, 24, 55, 44), 10 * 16, 160 * 16);

    // Face: round glasses, eyes and a smile.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 40), 1.6));
    painter.drawEllipse(QRectF(37, 52, 15, 13));
    painter.drawEllipse(QRectF(59, 52, 15, 13));
    painter.drawLine(QPointF(52, 57), QPointF(59, 57));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(QPointF(44.5, 58.5), 1.8, 1.8);
    painter.drawEllipse(QPointF(66.5, 58.5), 1.8, 1.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 60, 50), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(45, 66, 21, 12), 200 * 16, 140 * 16);

    // A resistor held up in front of the shirt.
    painter.setPen(QPen(QColor(120, 120, 120), 2));
    painter.drawLine(QPointF(18, 128), QPointF(93, 128));
    painter.setPen(QPen(QColor(60, 90, 120), 1));
    painter.setBrush(QColor(190, 215, 238));
    painter.drawRoundedRect(QRectF(36, 121, 39, 14), 6, 6);
    const QColor bandColours[]
        = { QColor(250, 204, 0), QColor(128, 0, 160), QColor(20, 20, 20), QColor(130, 70, 20) };
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.fillRect(QRectF(42 + i * 7, 121.5, 3.5, 13), bandColours[i]);
    }
    return image;
}

bool save(const QImage &image, const QDir &folder, const char *name, const char *format)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    // 24 bits per pixel: the BMP writer keeps the depth of an image without alpha.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const bool written = save(drawBandOrder(), folder, "band_order.bmp", "BMP")
        && save(drawPortrait(), folder, "portrait.jpg", "JPG");
    return written ? 0 : 1;
}
