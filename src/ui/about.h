#pragma once

#include "modal_window.h"

#include <QColor>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The about window: version, notes, credits and the link to the reference web site. Shown
// modally with exec().
class TAboutBox final : public ModalWindow
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void StaticText2Click();
    void StaticText2MouseMove();
    void Panel1MouseMove();
    void setUpLinkColour();
    void loadPortrait();

    std::unique_ptr<Ui::TAboutBox> ui;
    QColor m_linkColour;
};
