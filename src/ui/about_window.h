#pragma once

#include "modal_window.h"

#include <QColor>

#include <memory>

namespace Ui {
class AboutWindow;
}

// The about window: version, notes, credits and the link to the reference web site. Shown
// modally with exec().
class AboutWindow final : public ModalWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSiteHost();
    void openSite();
    void highlightLink();
    void restoreLinkColour();
    void setUpLinkColour();
    void loadPortrait();

    std::unique_ptr<Ui::AboutWindow> ui;
    QColor m_linkColour;
};
