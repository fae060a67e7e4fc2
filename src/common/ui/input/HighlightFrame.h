#pragma once
#include <QWidget>

namespace qv {

// The yellow frame drawn round the field that has the focus: a yellow fill
// under the field, a 3-pixel border whose bands fade from yellow to white
// downwards, rounded corners. Painted directly, without a style sheet, so that
// the first window with a highlighted field does not start the style sheet
// engine.
class HighlightFrame final : public QWidget {
public:
    explicit HighlightFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv
