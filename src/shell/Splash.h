#pragma once
// The credits box: the maker's notice and web address.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class ImageButton;
class LinkButton;

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent);

    QLabel* imgLogo;
    LinkButton* lnkWeb;
    ImageButton* imgWeb;
    QPushButton* btnChiudi;

    void lnkWebClick();
};

}  // namespace qv
