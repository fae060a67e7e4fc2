#pragma once
// The schedule window's start screen (panAvvio): whether deadlines are
// imminent, with the button that lists them; the calendar whose day or month
// the two buttons under it list; the year to open for editing; help and exit.
// The window owns what the controls do.
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ImageButton;
class Picture;

class ScheduleStartScreen : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleStartScreen(QWidget* parent);

    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QCalendarWidget* calAppuntamenti;
    ImageButton* btnGiorno;
    ImageButton* btnMese;
    QPushButton* btnOK;
    Picture* imgPresenti;
    Picture* imgAssenti;
    ImageButton* imgGuida;
    ImageButton* imgEsci;

    // The pictures and the OK button for a count: some imminent deadlines, or none.
    void showImminent(bool some);
    // Paints the count at once: only its box when the screen has been painted
    // since it was shown (the calendar and the rest are on the screen already),
    // else the whole screen. Then runs shown once the count is on the screen:
    // at once when it was painted now, else after the paint that the window's
    // coming onto the screen brings. A later count, or the screen hidden
    // before that, drops it.
    void paintCount(std::function<void()> shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void countShown(int count);

    QWidget* boxImminenti_ = nullptr;
    bool painted_ = false;
    bool countPainted_ = false;
    std::function<void()> countShown_;
    int counts_ = 0;  // which count countShown_ belongs to
};

}  // namespace qv
