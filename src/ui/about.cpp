// The about window. At creation the link takes the web site's host name as its caption; a click
// on it hands the site's address to the desktop. Mouse moves colour the link: red over the link
// itself, its designed blue again over the window, Panel1, the notes memo or the link's panel;
// controls without such a handler leave the colour as it was.

#include "about.h"

#include "link_label.h"
#include "ui_about.h"
#include "version.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

#include <initializer_list>

namespace {

// Opened over https rather than plain http.
const QUrl siteAddress(QStringLiteral("https://rezistory.example.org/"));

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : ModalWindow(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->Version->setText(ui->Version->text().arg(QStringLiteral(KOLTSEMER_VERSION_SHORT)));
    ui->ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/portrait.jpg")));
    for (QLabel *label : { ui->ProgramIcon, ui->Version, ui->Copyright, ui->Comments }) {
        label->adjustSize();
    }
    // Design fonts are in points; the call sign's is given in pixels.
    QFont callSignFont(QStringLiteral("Times New Roman CYR"));
    callSignFont.setPixelSize(13);
    ui->StaticText1->setFont(callSignFont);
    m_linkColour = ui->StaticText2->palette().color(QPalette::WindowText);

    keepEnterIn(ui->mma1);
    const std::initializer_list<QWidget *> watchedForMoves
        = { this, ui->Panel1, ui->mma1->viewport(), ui->Panel3, ui->StaticText2 };
    for (QWidget *watched : watchedForMoves) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }
    // OKButtonClick: the window ends with the result "OK".
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->StaticText2, &LinkLabel::activated, this, &TAboutBox::StaticText2Click);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    ui->StaticText2->setText(siteAddress.host());
}

void TAboutBox::StaticText2Click()
{
    // How the desktop opens the address, and whether it can, is the desktop's matter.
    QDesktopServices::openUrl(siteAddress);
}

void TAboutBox::StaticText2MouseMove()
{
    setTextColour(ui->StaticText2, Qt::red);
}

void TAboutBox::Panel1MouseMove()
{
    setTextColour(ui->StaticText2, m_linkColour);
}

bool TAboutBox::isLinkResetArea(const QObject *object) const
{
    return object == this || object == ui->Panel1 || object == ui->mma1->viewport()
        || object == ui->Panel3;
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui->StaticText2) {
            StaticText2MouseMove();
            // Kept from the panels beneath, which would turn the link blue again.
            return true;
        }
        if (isLinkResetArea(watched)) {
            Panel1MouseMove();
        }
    }
    return ModalWindow::eventFilter(watched, event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // The first showing is centred on the screen, not over the main window; later ones keep the
    // window where it was left.
    if (!testAttribute(Qt::WA_Moved)) {
        QRect placed = geometry();
        placed.moveCenter(screen()->availableGeometry().center());
        move(placed.topLeft());
    }
    ModalWindow::showEvent(event);
}
