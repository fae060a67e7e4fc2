#pragma once
// The report preview window: the report's pages on screen, read only, with
// print, zoom, full screen, thumbnails, the page navigator and close. The
// page size and orientation are the report's own, so there is nothing to set
// up here; print goes through the same path as the print command.
#include <QDialog>
#include <QPrinter>

#include "common/reports/Report.h"

class QPrintPreviewWidget;
class QSpinBox;
class QToolButton;

namespace qv {

class ReportPreview final : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument& doc, QWidget* parent = nullptr);

    // False once a page could not be drawn on screen.
    bool renderedWell() const { return renderedWell_; }

private:
    void printReport();
    void setFullScreen(bool on);
    void goToPage(int page);
    void showPageState();

    ReportDocument doc_;
    QPrinter printer_{QPrinter::HighResolution};
    QPrintPreviewWidget* preview_ = nullptr;
    QWidget* pageView_ = nullptr;  // the preview's view of the pages, named after the page shown
    QSpinBox* pageBox_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    bool renderedWell_ = true;
    bool wasMaximized_ = false;
};

}  // namespace qv
