#pragma once
// Card reports: one A4 page with a title, rows of a caption and a value, and a
// footer line. The template geometry is a style, so each card (the customer
// card's page, the print and preview dialog pairs of later cards) configures
// its own look and fills the same builder.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include "common/reports/Report.h"

namespace qv {

// The texts of a card's controls as they are on screen, by control name.
using CardValues = QHash<QString, QString>;

// One piece of a printed value: a control's trimmed text or a fixed text.
struct ValuePart {
    bool control = true;
    QString text;  // the control's name, or the fixed text
};
inline ValuePart Ctl(const QString& name) { return {true, name}; }
inline ValuePart Lit(const QString& text) { return {false, text}; }

// The pieces joined as they are; each control's text trimmed, the whole not
// trimmed again (a town without province keeps its trailing blank).
QString ComposeValue(const CardValues& values, const QList<ValuePart>& parts);

struct CardRow {
    QString captionName;  // may be empty: a caption of the template without a name
    QString caption;
    QString valueName;
    QString value;
};

struct CardReportStyle {
    // Title band (millimetres from the page's corner).
    QRectF titleRect{40, 12, 160, 16};
    ReportFont titleFont{QStringLiteral("Arial"), 16, true};
    QColor titleColor = Qt::white;
    QColor titleBackground{0xD2, 0x69, 0x1E};  // dark orange
    bool logo = true;
    QRectF logoRect{10, 10, 24, 24};
    double separatorTop = 36;  // linSepara01; negative for none
    // Rows.
    double firstRowTop = 40;
    double rowPitch = 10;
    double rowHeight = 7;
    double captionLeft = 10;
    double captionWidth = 46;
    double valueLeft = 58;
    double valueRight = 200;
    ReportFont captionFont{QStringLiteral("Arial"), 9, true};
    QColor captionColor = Qt::white;
    QColor captionBackground{0x00, 0x80, 0x80};  // teal
    ReportFont valueFont{QStringLiteral("Arial"), 10, false};
    bool rowFrames = false;  // a rectangle around each row, across the page
    // Footer.
    double footerSeparatorTop = 278.5;  // linSepara02; negative for none
    QRectF footerRect{10, 280, 190, 7};
    ReportFont footerFont{QStringLiteral("Arial"), 9, true};
    QColor footerColor = Qt::white;
    QColor footerBackground{0xD2, 0x69, 0x1E};
};

// One copy of the card's title and rows on the page: a page may hold more
// than one (the sale prints a copy for the customer above one for the firm).
struct CardCopy {
    QString suffix;              // follows the name of every named object of the copy ("_A")
    double top = 0;              // millimetres the copy is moved down
    QList<ReportObject> extras;  // the copy's own fixed pieces, placed as for top 0
};

struct CardReportSpec {
    QString reportName;
    QString author;
    QString subject;
    QString creator;
    QString titleName = QStringLiteral("txtTitolo");
    QString title;
    QList<CardRow> rows;
    QString footerName = QStringLiteral("txtCalce");
    QString footer;
    QImage logo;
    CardReportStyle style;
    // Empty: one copy, in place, names as they are.
    QList<CardCopy> copies;
};

// The program's mark on the card pages (imgLogo), drawn in code.
QImage CardLogo();

// One portrait page: imgLogo, the title, linSepara01 and the rows of each
// copy, then linSepara02 and the footer once.
ReportDocument BuildCardReport(const CardReportSpec& spec);

}  // namespace qv
