/*
 * Shows the product box, either as part of the start or on request from the menu. At the start the
 * painter is held until a posted request replies with product_box_closed: at once if no box is
 * wanted, otherwise after the box is closed. From the menu the box just opens, and closing it
 * sends the painter nothing.
 */
#include "desktop/screens/main_window/product_information.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {
namespace {

// In device-independent pixels; open() multiplies it by the screen's ratio.
constexpr int logo_size = 72;
constexpr int margin = 24;
constexpr double heading_scale = 1.8;

QLabel* plain_label(const QString& text) {
    auto* const label = new QLabel(text);
    // Left to itself, a QLabel guesses whether its text is rich text, so a name with tags in it
    // would be shown as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// The product's picture in as many colours as the screen shows: the richer one needs more than 7 bits a pixel.
std::string_view about_bitmap(const QWidget& box) {
    const QScreen* const screen = box.screen();
    return screen && screen->depth() > 7 ? "qv22_about256" : "qv22_about16";
}

QString details(Gui& gui, const PntDataBlock& data) {
    QStringList lines{from_latin1(data[pnt::platform_text].view()), from_latin1(data[pnt::version_line].view())};
    const std::string_view user = data[pnt::registered_user].view();
    // Skipped without a user, as the words around the name would still make a line.
    if (!user.empty()) lines << screen_text(gui, ScreenText::registered_to, {user});
    lines << from_message(data[pnt::registered_company].view());
    // Drops empty lines, such as that of a missing company, so that no gaps appear.
    lines.removeAll(QString());
    return lines.join('\n');
}

}  // namespace

ProductInformation::ProductInformation(PainterScreens& screens) : screens_(screens) {
    // As a request it comes when the painter first waits, after its loading window has gone.
    screens.run.post([this, wanted = screens.data[pnt::product_box] == ProductBox::shown](PntEventBlock&) {
        // The wish was read when the request was posted. Without a box, the painter gets the same
        // reply that closing one would bring.
        if (!wanted) return let_painter_start();
        open();
        // QDialog emits finished however the box is closed, by OK, Escape or its frame, so the
        // painter goes on in each case. The connection belongs to this one box, and later ones
        // from the menu do not have it.
        QObject::connect(box_.get(), &QDialog::finished, box_.get(),
                         [this] { screens_.run.post([this](PntEventBlock&) { return let_painter_start(); }); });
        // The box is only open at this point, and the painter must not go on before it closes.
        return Reply::none;
    });
    screens.actions.offer(Item::about, [this] {
        open();
        return Reply::none;
    });
}

void ProductInformation::open() {
    Gui& gui = screens_.gui;
    // Deletes the box of an earlier call, if there was one.
    box_ = std::make_unique<QDialog>(&screens_.window);
    box_->setWindowTitle(screen_text(gui, ScreenText::about_title));

    auto* const logo = new QLabel;
    const qreal ratio = box_->devicePixelRatio();
    QPixmap picture = gui.resources.picture(ResourceKind::bitmap, about_bitmap(*box_));
    if (!picture.isNull()) {
        // Scales to real pixels and then records the ratio: at a ratio of 2 the picture fits 144
        // pixels but still takes up 72 in the layout. A missing picture leaves the label empty.
        picture = picture.scaled(QSize(logo_size, logo_size) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    logo->setPixmap(picture);
    QLabel* const name = plain_label(screen_text(gui, ScreenText::product));
    QFont heading = name->font();
    heading.setPointSizeF(heading.pointSizeF() * heading_scale);
    name->setFont(heading);
    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box_.get(), &QDialog::accept);

    auto* const layout = new QGridLayout(box_.get());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin / 2);
    layout->setHorizontalSpacing(margin);
    layout->setVerticalSpacing(margin / 2);
    layout->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(name, 0, 1);
    layout->addWidget(plain_label(screen_text(gui, ScreenText::purpose)), 1, 1);
    layout->addWidget(plain_label(details(gui, screens_.data)), 2, 1);
    layout->addWidget(buttons, 3, 0, 1, 2);

    box_->setModal(true);
    // Returns at once, unlike exec(), so whatever must follow the closing hangs on the finished
    // signal.
    box_->show();
}

// Reports the box as accepted even if it was dismissed or never shown, since the painter waits for
// this command.
Reply ProductInformation::let_painter_start() {
    screens_.data[pnt::dialog_result] = DialogResult::accepted;
    screens_.data[pnt::command] = Command::product_box_closed;
    return Reply::to_program;
}

}  // namespace qv::desktop
