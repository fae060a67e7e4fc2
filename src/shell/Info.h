#pragma once
// The information box: how to write to the maker's support.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class ImageButton;
class LinkButton;

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* parent);

    QLabel* imgLogo;
    QLabel* imgWarning;
    LinkButton* lnkWeb;
    ImageButton* imgEmail;
    QPushButton* btnChiudi;

    void lnkWebClick();
};

}  // namespace qv
