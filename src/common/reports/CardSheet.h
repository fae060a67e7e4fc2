#pragma once
// The page that the print and preview dialog pair fills from a card: rows of
// a fixed caption and a named value object, each value composed from the
// card's control texts, in one or more copies on one A4 portrait page, and
// the footer with the moment of printing. A card describes its page once and
// both dialogs use it.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "common/reports/ReportCard.h"

namespace qv {

struct CardSheetRow {
    QString caption;
    QString valueName;        // the value object's name ("txtCodFisc")
    QList<ValuePart> value;   // the card's controls and fixed texts it shows
    QString captionName = {};  // the caption object's name, where the page names it
};

// A row that shows one control under the control's own name.
CardSheetRow SameNameRow(const QString& caption, const QString& control);

// The pair's template: a light steel-blue title band, a framed row every
// 5 mm with its caption at the left and its value from 44 mm (inside the
// margins), Arial 7, and a gold footer band at 217 mm.
CardReportStyle CardSheetStyle();

struct CardSheet {
    QString reportName;
    QString author;
    QString subject = {};
    QString creator = {};
    QImage logo = {};  // for a style that has one
    QString titleName = QStringLiteral("titArcataSup");
    QString title;
    QList<CardSheetRow> rows;
    QList<CardCopy> copies;  // empty: one copy
    CardReportStyle style = CardSheetStyle();

    // Every control the rows read, each once, in row order: the card checks
    // at start-up that it has them all.
    QStringList controlNames() const;
};

// A card's own page, in the customer card's look (logo, title band, rows
// titCampo01/txtCampo01 onward, report "Scheda informativa"): the product and
// schedule cards print theirs so. Each row: its caption and what it shows.
CardSheet CardPageSheet(const QString& title, const QList<std::pair<QString, QList<ValuePart>>>& rows);

// The page for the card's control texts: each control's text trimmed, the
// pieces of a value joined as they are and not trimmed again; the footer
// object "txtCalce" gets `footer`.
ReportDocument BuildCardSheet(const CardSheet& sheet, const CardValues& values, const QString& footer);

}  // namespace qv
