#include "common/ui/input/FormRows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace qv {

namespace {
// Room between a field and the caption of the short field beside it.
constexpr int kBesideGap = 12;
}  // namespace

FormRows::FormRows(QWidget* box, int captionChars) : grid_(new QGridLayout(box)), captionChars_(captionChars) {
    grid_->setColumnStretch(1, 1);
    grid_->setVerticalSpacing(12);
}

QLabel* FormRows::addField(QWidget* field, const QString& caption, FieldPlace place) {
    // Made on the field's own parent: the highlight frame, placed behind the
    // field in that parent's coordinates, follows it wherever the rows put it.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    if (place.besidePrevious && lastRow_) {
        lastRow_->addSpacing(kBesideGap);
        lastRow_->addWidget(label);
    } else {
        const int wrapAt = label->fontMetrics().averageCharWidth() * captionChars_;
        if (label->sizeHint().width() > wrapAt) {
            label->setWordWrap(true);
            label->setMaximumWidth(wrapAt);
        }
        lastRow_ = new QHBoxLayout;
        lastRow_->setSpacing(6);
        grid_->addWidget(label, rows_, 0);
        grid_->addLayout(lastRow_, rows_, 1);
        ++rows_;
        captionWidth_ = std::max(captionWidth_, label->sizeHint().width());
        fixedRows_.append(lastRow_);
    }
    if (place.chars > 0) {
        field->setFixedWidth(FieldWidthForChars(field, place.chars));
        lastRow_->addWidget(field);
    } else {
        lastRow_->addWidget(field, 1);
        fixedRows_.removeAll(lastRow_);
    }
    rowOf_.insert(field, lastRow_);
    return label;
}

void FormRows::addRow(QWidget* widget) {
    grid_->addWidget(widget, rows_, 1);
    ++rows_;
    lastRow_ = nullptr;
}

void FormRows::addBeside(QWidget* field, QWidget* extra) {
    QHBoxLayout* row = rowOf_.value(field);
    if (!row) qFatal("form rows: %s is on no row", qPrintable(field->objectName()));
    row->insertWidget(row->indexOf(field) + 1, extra);
    // A further extra may follow this one ("+" then "-", a text then a button).
    rowOf_.insert(extra, row);
}

void FormRows::finish() {
    for (QHBoxLayout* row : std::as_const(fixedRows_)) row->addStretch(1);
    fixedRows_.clear();
}

void FormRows::alignCaptions(const QList<FormRows*>& boxes) {
    int width = 0;
    for (const FormRows* b : boxes) width = std::max(width, b->captionWidth());
    for (FormRows* b : boxes) b->grid_->setColumnMinimumWidth(0, width);
}

int FieldWidthForChars(const QWidget* field, int chars) {
    int width = field->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('X'))) + 14;
    if (qobject_cast<const QComboBox*>(field)) width += 24;  // the drop-down arrow
    return width;
}

}  // namespace qv
