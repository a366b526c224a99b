// Makes the live widget of each control of a played window or notebook page, placed as it was painted: a notebook
// with a tab for each page, which holds that page's own controls; a list box with the columns that the column
// editor gave it.
#pragma once

#include <functional>

#include <QWidget>

#include "desktop/gui/drawing/resource_library.h"
#include "desktop/player/test_image.h"

class QTreeWidget;

namespace qv::desktop {

/// The columns of a list box, in their order.
std::vector<const ImageObject*> columns_of(const TestImage& image, const ImageObject& list);
/// The pages of a notebook, in the order of their tabs.
std::vector<const ImageObject*> pages_of(const TestImage& image, const ImageObject& notebook);
/// A page's tab text, with "~" before its mnemonic.
std::string tab_text_of(const TestImage& image, const ImageObject& page);
/// A field whose picture is JUSTIFIED RIGHT.
bool is_justified(const ImageEntryFieldRecord& field);

class ControlMaker {
public:
    /// Called for every control made, those on notebook pages too.
    using Made = std::function<void(QWidget& widget, const ImageObject& control)>;

    ControlMaker(Runtime& runtime, const TestImage& image, Made made)
        : image_(image), made_(std::move(made)), pictures_(runtime) {}

    /// The texts and controls of a window or page, on its canvas.
    void fill(QWidget& canvas, const ImageObject& owner);

private:
    QWidget* make(QWidget& canvas, const ImageObject& control);
    QWidget* make_notebook(QWidget& canvas, const ImageObject& notebook);
    QWidget* make_list(QWidget& canvas, const ImageObject& list);
    void add_texts(QWidget& canvas, const ImageObject& owner);
    static void name_fields_by_their_labels(QWidget& canvas);
    void fit_number_columns(QTreeWidget& table, const ImageObject& list) const;

    const TestImage& image_;
    Made made_;
    ResourceLibrary pictures_;  ///< The product's pictures.
};

}  // namespace qv::desktop
