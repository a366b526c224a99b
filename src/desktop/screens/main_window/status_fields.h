// The fields at the right of the status line, which give way to its message when the line is short: the size first
// drops the name of its units, then the fields that matter least go, and what is not shown is in each tool tip.
#pragma once

#include <limits>

#include <QLabel>

namespace qv::desktop {

class StatusFields : public QWidget {
public:
    /// A field of this rank is never left out: the message gives way to it.
    static constexpr int always_shown = std::numeric_limits<int>::max();

    /// Fields stand in the order that they are added in. Of those that do not all fit, the lower `rank` goes first.
    QLabel* add(const QString& tip, int rank);
    /// An empty text hides the field. A shorter form, if any, is shown when the whole one does not fit.
    void set(QLabel& field, const QString& text, const QString& shorter = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct Field {
        QLabel* label = nullptr;
        QString tip;
        int rank = 0;
        QString text;
        QString shorter;
    };
    struct Choice {
        bool shown = false;
        bool short_form = false;
    };

    void resizeEvent(QResizeEvent* event) override;
    void lay_out();
    std::vector<Choice> choose(int room) const;
    int width_of(const QString& text) const;
    int width_of(const std::vector<Choice>& choices) const;
    const QString& shown_text(const Field& field, const Choice& choice) const;

    std::vector<Field> fields_;
};

}  // namespace qv::desktop
