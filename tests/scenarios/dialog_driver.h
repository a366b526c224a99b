// Works the dialog that is in front, finding its fields and buttons by their labels.
#pragma once

#include <map>

#include "painting.h"

namespace qv::test {

class DialogDriver {
public:
    using Values = std::map<std::string, std::string>;

    explicit DialogDriver(Painting& painting) : painting_(painting) {}

    /// Empty when none is up.
    std::string title() const;
    /// Types a text or a number, chooses an item by its first words, or ticks a box with "yes" or "no".
    DialogDriver& set(const std::string& label, const std::string& value);
    /// A push button or a radio button. Of several with one label, `index` says which.
    DialogDriver& press(const std::string& label, int index = 0);
    DialogDriver& ok() { return press("OK"); }
    DialogDriver& cancel() { return press("Cancel"); }

    /// Also of a field that is disabled, which shows a value that cannot be changed.
    std::string value(const std::string& label) const;
    std::string tool_tip(const std::string& label) const;
    bool enabled(const std::string& label) const;
    Names items(const std::string& label) const;
    /// What the dialog itself says is wrong; empty when nothing is.
    std::string problem() const;
    /// The label of the field that has the keyboard.
    std::string focus() const;
    /// Where a field stands within the dialog.
    QRect place(const std::string& label) const;

    /// Of every field that is enabled.
    Values values() const;
    /// Gives each enabled field another value: the one in `wanted`, or else the next that it has.
    void change_all(const Values& wanted);

private:
    QWidget* front() const;
    QWidget& window() const;
    QList<QWidget*> fields() const;
    QWidget& field(const std::string& label, int index = 0, bool even_disabled = false) const;

    Painting& painting_;
};

}  // namespace qv::test
