/*
 * Makes the rows whose widgets the painter fills by handle. While the dialog is built, each
 * widget's handle is written straight into the data block; items may then arrive from the painter
 * at any time, so `load` looks through the list afresh, adds what is lacking and selects the
 * stored value. `offer` and `store_name` are the two directions of that for names, shared by
 * drop-downs and lists, while `list` deals in positions. List signals also fire when items are set
 * by program, so these rows count on the form being passive meanwhile.
 */
#include "desktop/screens/binder/list_rows.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QRegularExpression>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/screens/binder/text_editors.h"

namespace qv::desktop {
namespace {

constexpr QSize thumbnail{20, 20};

class SizedList : public QListWidget {
public:
    explicit SizedList(const ListLook& look) : lines_(look.lines), characters_(look.characters) {
        if (look.columns) setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        if (look.pictures) setIconSize(thumbnail);
        // Listening to the model catches items whoever inserts or changes them.
        connect(model(), &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { make_readable(first, last); });
        connect(model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) { make_readable(from.row(), to.row()); });
    }

    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance('0') * (characters_ + 4), (fontMetrics().height() + 2) * lines_};
    }

private:
    /// A screen reader reads an item as words: without the lines that draw a tree of windows before it, and without
    /// the "~" that marks a mnemonic in a control's text.
    void make_readable(int first, int last) {
        for (int row = first; row <= last; ++row) {
            QListWidgetItem* const entry = item(row);
            if (!entry) continue;
            QString words = entry->text();
            // The lookahead keeps the last character of an item made up of line characters alone.
            // "| +- ~Open" becomes "Open", and "---" becomes "-".
            words.remove(QRegularExpression("^[|+ -]*(?=\\S)")).remove('~');
            // Setting the role reports a data change, which leads back here. The comparison ends
            // that circle at the second pass.
            if (entry->data(Qt::AccessibleTextRole).toString() != words) entry->setData(Qt::AccessibleTextRole, words);
        }
    }

    int lines_;
    int characters_;
};

void publish(QWidget& widget, const NumberField& handle, const EditorSite& site) {
    handle.set(site.data, adopt(site.gui, widget));
}

// "REPORT  Monthly" gives "REPORT", or the whole item with `whole_names`.
QString name_in(const QString& item, const ListLook& look) {
    return look.whole_names ? item : item.section(' ', 0, 0);
}

/// Makes sure that the items hold `name`, and gives its row. Also supplies what the painter cannot: the pictures.
/// `none` is the look's item for the blank name, as shown.
template <typename Insert>
int offer(QAbstractItemModel& items, const QString& name, const ListLook& look, const QString& none, Gui& gui,
          Insert insert) {
    const auto text = [&](int row) { return items.index(row, 0).data().toString(); };
    // In an empty list row 0 reads as an empty text, so the item is inserted there too. It has to
    // be looked for at each load, as the painter may have filled the list anew.
    if (!none.isEmpty() && text(0) != none) insert(0, none);
    // A blank name is the look's own item at row 0, if there is one. Otherwise -1 starts the
    // search, and stays if nothing matches, which selects nothing.
    int found = name.isEmpty() && !none.isEmpty() ? 0 : -1;
    for (int row = 0; row < items.rowCount() && found < 0; ++row) {
        if (name_in(text(row), look).compare(name, Qt::CaseInsensitive) == 0) found = row;
    }
    // The row is the count before the insertion: a fourth item goes to row 3. With `columns` a
    // bare name would lack the rest of its line, so none is added.
    if (found < 0 && !name.isEmpty() && !look.columns) insert(found = items.rowCount(), name);

    for (int row = 0; look.pictures && row < items.rowCount(); ++row) {
        // An icon made from an empty picture is still a valid value, so a name without a picture
        // is not looked up again at the next load.
        if (items.index(row, 0).data(Qt::DecorationRole).isValid() || text(row) == none) continue;
        const QPixmap picture = gui.resources.picture(*look.pictures, to_latin1(text(row)));
        items.setData(items.index(row, 0), QIcon(picture), Qt::DecorationRole);
    }
    return found;
}

/// A name that only differs in case stays as it is spelt.
void store_name(const QString& item, const ListLook& look, const QString& none, const TextField& field,
                PntDataBlock& data) {
    const std::string name = item == none ? "" : to_latin1(name_in(item, look));
    // With "report" in the field and "REPORT" chosen, the field is left alone.
    if (!equal_ignoring_case(name, field.get(data))) field.set(data, name);
}

QListWidget* new_list(const NumberField& handle, const ListLook& look, const EditorSite& site) {
    auto* const view = new SizedList(look);
    publish(*view, handle, site);
    // Qt calls slots in the order of connection, so the rules are applied before the row's
    // requests go out. Moving through the list with the arrow keys commits at each step.
    QObject::connect(view, &QListWidget::currentRowChanged, site.edited);
    QObject::connect(view, &QListWidget::currentRowChanged, site.committed);
    QObject::connect(view, &QListWidget::itemDoubleClicked, site.activated);
    return view;
}

}  // namespace

Row drop_down(const Words& label, const TextField& name, const NumberField& handle, const ListLook& look) {
    return {label, name.offset(), [=](const EditorSite& site) {
                auto* const box = new QComboBox;
                box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                box->setMinimumContentsLength(look.characters / 2);
                publish(*box, handle, site);
                QObject::connect(box, &QComboBox::currentIndexChanged, site.edited);
                // Unlike `currentIndexChanged`, this comes only from the person's choice, not from
                // `setCurrentIndex`.
                QObject::connect(box, &QComboBox::activated, site.committed);
                const QString none = look.none.in(site.gui);
                // `site` is gone once the editor is made, so what is needed later is copied out of
                // it. The `Gui` is held by reference and must outlive the widget.
                const auto load = [=, &gui = site.gui](const PntDataBlock& data) {
                    const auto insert = [=](int row, const QString& item) { box->insertItem(row, item); };
                    box->setCurrentIndex(offer(*box->model(), from_latin1(name.get(data)), look, none, gui, insert));
                };
                const auto store = [=](PntDataBlock& data) { store_name(box->currentText(), look, none, name, data); };
                return Editor{box, load, store};
            }};
}

Row name_list(const Words& label, const TextField& name, const NumberField& handle, const ListLook& look) {
    return {label, name.offset(), [=](const EditorSite& site) {
                QListWidget* const view = new_list(handle, look, site);
                const QString none = look.none.in(site.gui);
                const auto load = [=, &gui = site.gui](const PntDataBlock& data) {
                    const auto insert = [=](int row, const QString& item) { view->insertItem(row, item); };
                    view->setCurrentRow(offer(*view->model(), from_latin1(name.get(data)), look, none, gui, insert));
                };
                const auto store = [=](PntDataBlock& data) {
                    // With nothing selected the field keeps its name, even one that the list does
                    // not offer.
                    if (view->currentItem()) store_name(view->currentItem()->text(), look, none, name, data);
                };
                return Editor{view, load, store};
            }};
}

Row list(const Words& label, const NumberField& position, const NumberField& handle, const ListLook& look) {
    return {label, position.offset(), [=](const EditorSite& site) {
                QListWidget* const view = new_list(handle, look, site);
                return Editor{
                    view,
                    [=](const PntDataBlock& data) { view->setCurrentRow(static_cast<int>(position.get(data)) - 1); },
                    [=](PntDataBlock& data) { position.set(data, view->currentRow() + 1); }};
            }};
}

Row long_text(const Words& label, const NumberField& handle, std::size_t characters) {
    return {label, std::nullopt, [=](const EditorSite& site) {
                QPlainTextEdit* const editor = new_paragraph_editor(characters);
                editor->setLineWrapMode(QPlainTextEdit::NoWrap);
                publish(*editor, handle, site);
                // There is nothing to load or store: the text passes through the handle, not
                // through the block.
                return Editor{editor};
            }};
}

Row canvas(const NumberField& handle, QSize size) {
    return {{}, std::nullopt, [=](const EditorSite& site) {
                auto* const area = new QWidget;
                area->setFixedSize(size);
                publish(*area, handle, site);
                return Editor{area};
            }};
}

}  // namespace qv::desktop
