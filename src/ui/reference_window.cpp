// The reference window. Each menu command makes the parts of its view visible, sets the heading
// and the caption and shows the window modally; every way of closing hides the parts again, so
// that the next opening starts from a clean state. The table text comes from the resources as it
// stands; the picture is a bitmap whose background colour is made transparent.

#include "reference_window.h"

#include "fonts.h"
#include "ui_reference_window.h"

#include <QCloseEvent>
#include <QFile>

namespace {

QString decodingTable()
{
    QFile file(QStringLiteral(":/decoding_table.txt"));
    [[maybe_unused]] const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT(opened);
    QString text = QString::fromUtf8(file.readAll());
    // The file's last line break ends the last line; it does not begin another one.
    text.chop(1);
    return text;
}

// The colour of the bottom-left pixel is the one not drawn.
QPixmap transparentPicture(const QString &path)
{
    QPixmap picture(path);
    Q_ASSERT(!picture.isNull());
    const QColor background = picture.toImage().pixelColor(0, picture.height() - 1);
    picture.setMask(picture.createMaskFromColor(background, Qt::MaskInColor));
    return picture;
}

} // namespace

ReferenceWindow::ReferenceWindow(QWidget *parent)
    : ModalWindow(parent), ui(std::make_unique<Ui::ReferenceWindow>())
{
    setUpInWindowFont(this, [this] { ui->setupUi(this); });
    m_designedFont = font();
    keepEnterIn(ui->Memo1);
    connect(ui->Button1, &QPushButton::clicked, this, &ReferenceWindow::closeView);
}

ReferenceWindow::~ReferenceWindow() = default;

void ReferenceWindow::showTableView()
{
    const QString caption = QStringLiteral("Таблица расшифровки");
    ui->Memo1->setAccessibleName(caption);
    showView({ ui->Memo1, ui->Panel1, ui->Panel2, ui->StaticText1 }, caption, caption);
}

void ReferenceWindow::showPictureView()
{
    showView({ ui->Image1, ui->Panel1, ui->StaticText1 },
        QStringLiteral("Полосы считаем от той, которая расположенна ближе к выводу или в два "
                       "раза толще остальных"),
        QStringLiteral("Откуда считать полосы"));
}

// The table and the picture are loaded on the first opening rather than at start-up, where they
// would only delay the main window.
void ReferenceWindow::loadContent()
{
    if (m_contentLoaded) {
        return;
    }
    m_contentLoaded = true;
    ui->Image1->setPixmap(transparentPicture(QStringLiteral(":/band_order.bmp")));
    ui->Image1->adjustSize();
    ui->Memo1->setPlainText(decodingTable());
}

void ReferenceWindow::showView(
    std::initializer_list<QWidget *> parts, const QString &heading, const QString &caption)
{
    loadContent();
    for (QWidget *part : parts) {
        part->show();
    }
    ui->StaticText1->setText(heading);
    // The heading of each view fits its panel and the table's rows their width, whatever font
    // stands in for the designed one.
    fitFontToRooms(this, m_designedFont);
    setWindowTitle(caption);
    exec();
}

void ReferenceWindow::closeView()
{
    // Focus left in the memo would pass on to "Ок" as the memo hides; dropped, it lets the next
    // opening give it to the first visible control again.
    if (focusWidget() == ui->Memo1) {
        ui->Memo1->clearFocus();
    }
    const std::initializer_list<QWidget *> parts
        = { ui->Memo1, ui->Panel2, ui->Image1, ui->Panel1 };
    for (QWidget *part : parts) {
        part->hide();
    }
    accept();
}

void ReferenceWindow::closeEvent(QCloseEvent *event)
{
    closeView();
    event->accept();
}
