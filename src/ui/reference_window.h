#pragma once

#include "modal_window.h"

#include <QFont>

#include <initializer_list>
#include <memory>

namespace Ui {
class ReferenceWindow;
}

// The reference window: one modal window that serves the decoding table and the picture of which
// end to count the bands from.
class ReferenceWindow final : public ModalWindow
{
    Q_OBJECT

public:
    explicit ReferenceWindow(QWidget *parent = nullptr);
    ~ReferenceWindow() override;

    // Make the parts of one view visible, set the captions and show the window modally.
    void showTableView();
    void showPictureView();

protected:
    // The close box, Alt+F4 and the system menu end the window as "Ок" does.
    void closeEvent(QCloseEvent *event) override;

private:
    void showView(
        std::initializer_list<QWidget *> parts, const QString &heading, const QString &caption);
    void closeView();
    void loadContent();

    std::unique_ptr<Ui::ReferenceWindow> ui;
    bool m_contentLoaded = false;
    QFont m_designedFont;
};
