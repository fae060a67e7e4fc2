/*
 * Describes a printed card sheet as named rows and turns it into a report. A caller builds the
 * sheet, here numbered rows with CardPageSheet, then calls BuildCardSheet with the card's current
 * values and a footer. BuildCardSheet composes each row's value and hands the whole spec to
 * BuildCardReport.
 */
#include "common/reports/CardSheet.h"

namespace qv {

// Caption control and value share one name, and the value is that control's content alone.
CardSheetRow SameNameRow(const QString& caption, const QString& control) { return {caption, control, {Ctl(control)}}; }

// Rows start at 19 and step by 5, so row k (from 0) has its top at 19 + 5k. Because the height
// equals the pitch, the framed rows touch.
CardReportStyle CardSheetStyle() {
    const QString arial = QStringLiteral("Arial");
    CardReportStyle s;
    s.logo = false;
    s.titleRect = QRectF(10, 10, 190, 7);
    s.titleFont = ReportFont{arial, 9, true};
    s.titleColor = Qt::black;
    s.titleBackground = QColor(0xB0, 0xC4, 0xDE);  // light steel blue
    s.separatorTop = -1;
    s.firstRowTop = 19;
    s.rowPitch = 5;
    s.rowHeight = 5;
    s.rowFrames = true;
    s.captionLeft = 11;
    s.captionWidth = 42;
    s.captionFont = ReportFont{arial, 7, false};
    s.captionColor = Qt::black;
    s.captionBackground = QColor();
    s.valueLeft = 54;
    s.valueRight = 199;
    s.valueFont = ReportFont{arial, 7, false};
    s.footerSeparatorTop = -1;
    s.footerRect = QRectF(10, 227, 190, 6);
    s.footerFont = ReportFont{arial, 8, false};
    s.footerColor = Qt::black;
    s.footerBackground = QColor(0xFF, 0xD7, 0x00);  // gold
    return s;
}

// Lists each distinct control the values refer to, in order of first use. Literal parts are
// skipped.
QStringList CardSheet::controlNames() const {
    QStringList names;
    for (const CardSheetRow& row : rows) {
        for (const ValuePart& part : row.value) {
            if (part.control && !names.contains(part.text)) names << part.text;
        }
    }
    return names;
}

CardSheet CardPageSheet(const QString& title, const QList<std::pair<QString, QList<ValuePart>>>& rows) {
    CardSheet s;
    s.reportName = QStringLiteral("Scheda informativa");
    s.subject = QStringLiteral("Scheda informativa");
    s.author = QStringLiteral("Brelmont");
    s.creator = QStringLiteral("Brelmont");
    s.titleName = QStringLiteral("txtTitolo");
    s.title = title;
    s.logo = CardLogo();
    // The default style is used here, not CardSheetStyle().
    s.style = CardReportStyle{};
    int i = 1;
    for (const auto& [caption, value] : rows) {
        // The numbering starts at 01. The third row gets the controls "txtCampo03" and
        // "titCampo03", and past 99 the number grows to three digits.
        const QString n = QStringLiteral("%1").arg(i++, 2, 10, QLatin1Char('0'));
        s.rows.append({caption, QStringLiteral("txtCampo") + n, value, QStringLiteral("titCampo") + n});
    }
    return s;
}

// Only the values are composed per call. Names, title, logo, style and copies pass through from
// the sheet unchanged.
ReportDocument BuildCardSheet(const CardSheet& sheet, const CardValues& values, const QString& footer) {
    CardReportSpec spec;
    spec.reportName = sheet.reportName;
    spec.author = sheet.author;
    spec.subject = sheet.subject;
    spec.creator = sheet.creator;
    spec.logo = sheet.logo;
    spec.titleName = sheet.titleName;
    spec.title = sheet.title;
    spec.footer = footer;
    spec.style = sheet.style;
    spec.copies = sheet.copies;
    for (const CardSheetRow& row : sheet.rows) {
        spec.rows.append({row.captionName, row.caption, row.valueName, ComposeValue(values, row.value)});
    }
    return BuildCardReport(spec);
}

}  // namespace qv
