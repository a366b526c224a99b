/*
 * Answers requests for certain standard icons with SVG files from one directory and turns off
 * icons on dialog buttons; whatever else is asked of these two methods goes on to the proxied
 * style.
 */
#include "desktop/product_style.h"

#include <array>

#include <QIcon>

namespace qv::desktop {
namespace {

// The size must match the entries: a larger one would leave pairs with a null name at the end, a
// smaller one would not compile.
constexpr std::array<std::pair<QStyle::StandardPixmap, const char*>, 16> own_icons{{
    {QStyle::SP_MessageBoxInformation, "information"},
    {QStyle::SP_MessageBoxQuestion, "question"},
    {QStyle::SP_MessageBoxWarning, "warning"},
    {QStyle::SP_MessageBoxCritical, "error"},
    {QStyle::SP_DirIcon, "folder"},
    {QStyle::SP_DirHomeIcon, "folder"},
    {QStyle::SP_FileIcon, "file"},
    {QStyle::SP_ComputerIcon, "computer"},
    {QStyle::SP_ArrowBack, "back"},
    {QStyle::SP_ArrowForward, "forward"},
    {QStyle::SP_FileDialogToParent, "up"},
    {QStyle::SP_FileDialogNewFolder, "new_folder"},
    {QStyle::SP_FileDialogListView, "list_view"},
    {QStyle::SP_FileDialogDetailedView, "detail_view"},
    // The menu bar and every tool bar ask for these as they are made, before anything is drawn.
    {QStyle::SP_ToolBarHorizontalExtensionButton, "more_across"},
    {QStyle::SP_ToolBarVerticalExtensionButton, "more_down"},
}};

}  // namespace

QIcon ProductStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    for (const auto& [known, name] : own_icons) {
        // SP_DirHomeIcon, for example, gives "folder.svg" in the directory. With an empty
        // directory, even a listed icon comes from the base style.
        if (known == icon && !icon_directory_.isEmpty()) return QIcon(icon_directory_ + '/' + name + ".svg");
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

int ProductStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
    return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, returned);
}

}  // namespace qv::desktop
