#pragma once
// The help viewer: one topic (a title and its paragraphs) and a link to the
// full manual "Guida.pdf" in the program folder.
#include <QDialog>

#include "common/platform/HelpTopic.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class ImageButton;
class LinkButton;

class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    QLabel* imgLogo;
    ImageButton* imgPDF;
    LinkButton* lnkWeb;
    QPushButton* btnChiudi;

    void lnkWebClick();

protected:
    bool event(QEvent* event) override;

private:
    void fitOuterSize();
};

// Every help button: a fresh viewer owned by parent, filled with the topic,
// run modally and freed.
void showHelp(QWidget* parent, const HelpTopic& topic);

}  // namespace qv
