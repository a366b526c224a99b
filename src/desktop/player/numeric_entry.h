// An entry field of a number. It refuses, key by key, what its picture and its master field cannot hold, and says
// why beside the field and to a screen reader; while it has the focus it shows the number as one types it, and
// otherwise through its edit picture.
#pragma once

#include <functional>

#include <QKeyEvent>
#include <QLineEdit>

#include "desktop/player/number_picture.h"
#include "runtime/runtime.h"

namespace qv::desktop {

class NumericEntry : public QObject {
public:
    /// `take` gets each number that is typed and confirmed, and answers whether the field took it: one that it refuses
    /// stays in the line as typed. `value` gives the field's number now.
    NumericEntry(Runtime& runtime, QLineEdit& line, NumberPicture picture, std::function<bool(long double)> take,
                 std::function<long double()> value);

    /// Shows the field's number, in the form that suits the focus.
    void show();
    const NumberPicture& picture() const { return picture_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Puts the text in without a word about it.
    void put(const QString& text);
    bool refuses(const QKeyEvent& key);
    void refused(NumberRefusal why);
    void forget_refusal();

    Runtime& runtime_;
    QLineEdit& line_;
    NumberPicture picture_;
    std::function<bool(long double)> take_;
    std::function<long double()> value_;
    bool showing_ = false;   ///< While the field's own text is put in, which nobody typed.
    bool refusing_ = false;  ///< While the field says what it last refused.
    bool holding_ = false;   ///< While the line keeps a number that the field refused, for the person to mend.
};

}  // namespace qv::desktop
