/*
 * Makes the rows whose values the dialog edits itself. Each function returns a `Row` whose `make`
 * builds the widget and gives functions that move the value between widget and block. These hold
 * copies of the field and the options, since they run long after the call. Signals fall into two
 * kinds: `edited` lets the form apply its rules, and `committed` sends the row's requests to the
 * painter. Values that a widget cannot show are mostly kept, by an extra item or by not storing.
 */
#include "desktop/screens/binder/rows.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>

#include "desktop/gui/core/conversions.h"
#include "desktop/screens/binder/text_editors.h"

namespace qv::desktop {
namespace {

constexpr QSize preview_size{168, 112};

Row line_row(const Words& label, const TextField& field, const Encoding& encoding) {
    return {label, field.offset(), [=](const EditorSite& site) {
                QLineEdit* const line = new_line_editor(field.width(), encoding);
                QObject::connect(line, &QLineEdit::textChanged, site.edited);
                QObject::connect(line, &QLineEdit::editingFinished, [line, committed = site.committed] {
                    // `editingFinished` also comes when the focus just passes through. `setText`
                    // clears the modified flag, so only typed changes get beyond this point.
                    if (!line->isModified()) return;
                    // Cleared before the call, so that another `editingFinished` during it finds
                    // nothing new.
                    line->setModified(false);
                    committed();
                });
                const auto load = [=](const PntDataBlock& data) {
                    // `setText` would move the cursor and drop the undo history, so it is left out
                    // when nothing differs. Blanks at the end do not count: "AB  " on the line
                    // matches "AB" in the field.
                    if (trim_right(encoding.encode(line->text())) == field.get(data)) return;
                    line->setText(encoding.decode(field.get(data)));
                };
                return Editor{line, load, [=](PntDataBlock& data) { field.set(data, encoding.encode(line->text())); }};
            }};
}

Row check_row(const Words& label, const NumberField& field, Value not_zero, bool ticked_when_zero) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const box = new QCheckBox(site.label);
                QObject::connect(box, &QCheckBox::toggled, site.edited);
                QObject::connect(box, &QCheckBox::clicked, site.committed);
                const auto ticked = [=](const PntDataBlock& data) {
                    // A value of 4 is ticked for `check`, as false equals false, and not ticked
                    // for `check_if_zero`.
                    return (field.get(data) == 0) == ticked_when_zero;
                };
                const auto store = [=](PntDataBlock& data) {
                    // Writes only when the tick has changed. A 4 under a box that stays ticked
                    // remains 4, even if `not_zero` is 1; unticked it becomes 0, and ticked again
                    // from a stored 0 it becomes `not_zero`.
                    if (box->isChecked() != ticked(data)) field.set(data, field.get(data) == 0 ? not_zero : Value(0));
                };
                return Editor{.widget = box,
                              .load = [=](const PntDataBlock& data) { box->setChecked(ticked(data)); },
                              .store = store,
                              .labels_itself = true};
            }};
}

void show_value(QComboBox& box, std::uint32_t value) {
    // A value that no option has gets an item showing its number, so that storing does not alter
    // it. It goes behind the options, which keeps item and option indexes equal for
    // `enable_options`.
    if (box.findData(value) < 0) box.addItem(QString::number(value), value);
    box.setCurrentIndex(box.findData(value));
}

void enable_options(QComboBox& box, const std::vector<Option>& options, const PntDataBlock& data) {
    for (int i = 0; i < std::ssize(options); ++i) {
        const bool enabled = options[static_cast<std::size_t>(i)].enabled(data);
        // The cast holds because a combo box has a `QStandardItemModel` unless it is given
        // another.
        static_cast<QStandardItemModel*>(box.model())->item(i)->setEnabled(enabled);
        // An option that is chosen when it becomes disabled gives way to the first one. Unless the
        // form is passive, this counts as an edit and applies the rules again.
        if (!enabled && box.currentIndex() == i) box.setCurrentIndex(0);
    }
}

void show_picture(QLabel& frame, const QPixmap& picture, const QString& missing) {
    if (picture.isNull()) return frame.setText(missing);
    // Leaves 156 by 100 pixels inside the frame. A picture of 312 by 100 is scaled to 156 by 50; a
    // smaller one is not enlarged.
    const QSize room = preview_size.shrunkBy({6, 6, 6, 6});
    const bool fits = picture.width() <= room.width() && picture.height() <= room.height();
    frame.setPixmap(fits ? picture : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

Row text(const Words& label, const TextField& field) {
    return line_row(label, field, latin1_encoding);
}

Row file_name(const Words& label, const TextField& field) {
    return line_row(label, field, path_encoding);
}

Row paragraph(const Words& label, const TextField& field) {
    return {
        label, field.offset(), [=](const EditorSite& site) {
            QPlainTextEdit* const editor = new_paragraph_editor(field.width());
            // `committed` has no part in this row, so `on_change` requests are not sent from it.
            QObject::connect(editor, &QPlainTextEdit::textChanged, site.edited);
            const auto load = [=](const PntDataBlock& data) {
                const QString stored = from_latin1(field.get(data));
                // `setPlainText` would put the cursor back to the start and drop the undo history.
                if (editor->toPlainText() != stored) editor->setPlainText(stored);
            };
            return Editor{editor, load, [=](PntDataBlock& data) { field.set(data, to_latin1(editor->toPlainText())); }};
        }};
}

Row number(const Words& label, const NumberField& field, int least, int most) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const box = new QSpinBox;
                // The range also applies to loaded values: with `least` 1 a stored 0 is shown as
                // 1, and stored as 1.
                box->setRange(least, most);
                box->setMinimumWidth(box->fontMetrics().horizontalAdvance("0000000000"));
                // A fixed width makes `add_row` keep the box at the left instead of stretching it.
                box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
                QObject::connect(box, &QSpinBox::valueChanged, site.edited);
                QObject::connect(box, &QSpinBox::editingFinished, site.committed);
                const auto load = [=](const PntDataBlock& data) {
                    const auto value = static_cast<int>(field.get(data));
                    if (box->value() != value) box->setValue(value);
                };
                return Editor{box, load, [=](PntDataBlock& data) { field.set(data, box->value()); }};
            }};
}

Row check(const Words& label, const NumberField& field, Value ticked) {
    return check_row(label, field, ticked, false);
}

Row check_if_zero(const Words& label, const NumberField& field) {
    // Ticked stands for 0, and taking the tick away stores 1.
    return check_row(label, field, 1, true);
}

Row choice(const Words& label, const NumberField& field, const std::vector<Option>& options) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const box = new QComboBox;
                for (const Option& option : options) box->addItem(option.label.in(site.gui), option.value.number);
                QObject::connect(box, &QComboBox::currentIndexChanged, site.edited);
                QObject::connect(box, &QComboBox::activated, site.committed);
                return Editor{box, [=](const PntDataBlock& data) { show_value(*box, field.get(data)); },
                              [=](PntDataBlock& data) { field.set(data, box->currentData().toUInt()); },
                              [=](const PntDataBlock& data) { enable_options(*box, options, data); }};
            }};
}

Row text_choice(const Words& label, const TextField& field, const std::vector<TextField>& options) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const box = new QComboBox;
                QObject::connect(box, &QComboBox::currentIndexChanged, site.edited);
                QObject::connect(box, &QComboBox::activated, site.committed);
                const auto load = [=](const PntDataBlock& data) {
                    // Clearing and refilling moves the current index several times. The blocker
                    // keeps these passing states from being reported.
                    const QSignalBlocker quiet(box);
                    box->clear();
                    for (const TextField& option : options) {
                        // The field may be too short for the whole text: it keeps as much as it can.
                        const std::string_view text = option.get(data);
                        // The item shows the full text but carries what the field can hold. With a
                        // width of 8, "Quarterly" carries "Quarterl", which `findData` then
                        // matches with the stored text.
                        box->addItem(from_latin1(text), from_latin1(text.substr(0, field.width())));
                    }
                    const QString stored = from_latin1(field.get(data));
                    // A stored text that is no longer among the options gets an item of its own,
                    // so that it is not lost.
                    if (box->findData(stored) < 0) box->addItem(stored, stored);
                    box->setCurrentIndex(box->findData(stored));
                };
                return Editor{box, load,
                              [=](PntDataBlock& data) { field.set(data, to_latin1(box->currentData().toString())); }};
            }};
}

Row radio_buttons(const Words& label, const NumberField& field, const std::vector<Option>& options,
                  Qt::Orientation orientation) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const panel = new QWidget;
                auto* const layout = new QBoxLayout(
                    orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, panel);
                layout->setContentsMargins({});
                auto* const group = new QButtonGroup(panel);
                for (const Option& option : options) {
                    auto* const button = new QRadioButton(option.label.in(site.gui));
                    // Taken now, before `add_row` puts a mnemonic mark into the text.
                    button->setAccessibleName(button->text());
                    // The option's value serves as the button's id, by which the functions below
                    // find the button and read the choice.
                    group->addButton(button, static_cast<int>(option.value.number));
                    layout->addWidget(button);
                }
                if (orientation == Qt::Horizontal) layout->addStretch();
                // This comes for the button that goes out as well as for the one that comes in, so
                // one choice applies the rules twice.
                QObject::connect(group, &QButtonGroup::idToggled, site.edited);
                QObject::connect(group, &QButtonGroup::idClicked, site.committed);

                const auto button_for = [=](std::uint32_t value) { return group->button(static_cast<int>(value)); };
                return Editor{panel,
                              [=](const PntDataBlock& data) {
                                  // A value without a button changes nothing here. While no button
                                  // is checked, storing leaves the field alone, so such a value
                                  // survives.
                                  if (auto* const button = button_for(field.get(data))) button->setChecked(true);
                              },
                              [=](PntDataBlock& data) {
                                  if (group->checkedButton()) field.set(data, group->checkedId());
                              },
                              [=](const PntDataBlock& data) {
                                  for (const Option& option : options) {
                                      button_for(option.value.number)->setEnabled(option.enabled(data));
                                  }
                              }};
            }};
}

Row slider(const Words& label, const NumberField& field, const SliderRange& range) {
    return {label, field.offset(), [=](const EditorSite& site) {
                auto* const bar = new QScrollBar(Qt::Horizontal);
                // A scroll bar takes no keyboard focus by default. This lets Tab reach it, and
                // `focus_first` choose it.
                bar->setFocusPolicy(Qt::StrongFocus);
                QObject::connect(bar, &QScrollBar::actionTriggered, site.committed);
                const auto load = [=](const PntDataBlock& data) {
                    // The maximum comes before the value, which would otherwise be cut to the old
                    // one: a new bar ends at 99, so 150 would turn into 99. A stored value beyond
                    // `most` widens the range instead of being cut.
                    bar->setMaximum(static_cast<int>(std::max(range.most.get(data), field.get(data))));
                    bar->setSingleStep(static_cast<int>(range.line_step.get(data)));
                    bar->setPageStep(static_cast<int>(range.page_step.get(data)));
                    bar->setValue(static_cast<int>(field.get(data)));
                };
                // `actionTriggered` is emitted when the position has moved but `value()` has not
                // yet followed. Requests sent from it would store the old value if this read
                // `value()`.
                return Editor{bar, load, [=](PntDataBlock& data) { field.set(data, bar->sliderPosition()); }};
            }};
}

Row display(const Words& label, const TextField& field) {
    return {label, std::nullopt, [=](const EditorSite&) {
                auto* const words = new QLabel;
                words->setTextFormat(Qt::PlainText);
                // With no `load`, the text is set whenever the rules are applied, and so shows the
                // draft rather than what was last stored. Plain text format keeps any markup in it
                // from being interpreted.
                return Editor{.widget = words, .follow = [=](const PntDataBlock& data) {
                                  words->setText(from_message(field.get(data)));
                              }};
            }};
}

Row note(const Words& words) {
    return {{}, std::nullopt, [=](const EditorSite& site) {
                auto* const label = new QLabel(words.in(site.gui));
                label->setWordWrap(true);
                label->setForegroundRole(QPalette::PlaceholderText);
                return Editor{label};
            }};
}

Row preview(const TextField& name, ResourceKind kind) {
    return {{}, std::nullopt, [=](const EditorSite& site) {
                auto* const frame = new QLabel;
                frame->setAccessibleName(Words(BinderText::preview).in(site.gui));
                frame->setFrameShape(QFrame::StyledPanel);
                frame->setAlignment(Qt::AlignCenter);
                frame->setFixedSize(preview_size);
                const QString not_found = Words(BinderText::not_found).in(site.gui);
                const QString no_picture = Words(BinderText::no_picture).in(site.gui);
                // Works from the draft, so the picture follows the name as it is typed or chosen,
                // before anything is stored.
                const auto follow = [=, &resources = site.gui.resources](const PntDataBlock& data) {
                    // Tells apart the two reasons for an empty frame: a name that leads to no
                    // picture, and no name at all.
                    const bool named = !name.get(data).empty();
                    show_picture(*frame, resources.picture(kind, name.get(data)), named ? not_found : no_picture);
                };
                return Editor{.widget = frame, .follow = follow};
            }};
}

Row buttons(std::vector<Button> list) {
    // Without `make` there is no editor, so `with_buttons` gives a strip of buttons alone, and the
    // row never enters `rows_`.
    return Row{}.beside(std::move(list));
}

}  // namespace qv::desktop
