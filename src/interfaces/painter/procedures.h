// The procedures of the painter's screenset, and what each must do. A procedure returns to the painter at once,
// without a command and without taking an event from the queue, unless its line says that it waits.
#pragma once

#include <string_view>

namespace qv {

struct Procedure {
    std::string_view name;
};

namespace procedure {

// The screenset as a whole.
inline constexpr Procedure ss_init{"SS-INIT"};      ///< A new, empty screenset: disable what needs a window.
inline constexpr Procedure ss_loaded{"SS-LOADED"};  ///< It was loaded, saved or changed by an editor.
inline constexpr Procedure empty_ss{"EMPTY-SS"};    ///< Its last window was deleted: disable what needs a window.
inline constexpr Procedure disable_first{"DISABLE-FIRST"};        ///< No window is left that could be the first.
inline constexpr Procedure enable_change{"ENABLE-CHANGE"};        ///< It has a window: enable what needs one.
inline constexpr Procedure enable_font_res{"ENABLE-FONT-RES"};    ///< It names a font resource file.
inline constexpr Procedure disable_font_res{"DISABLE-FONT-RES"};  ///< It names none.
inline constexpr Procedure refresh_emu{"REFRESH-EMU"};            ///< Its header's options were read again.
/// Show `pnt::listed_line` and `listed_state` in the list of windows, whose lines the painter has written.
inline constexpr Procedure follow_window_list{"FOLLOW-WINDOW-LIST"};

// The main window.
inline constexpr Procedure update_titlebar{"UPDATE-TITLEBAR"};  ///< Show `pnt::title`.
/// Show `pnt::status_help`, `kind_label`, `position_text`, `size_text` and `font_tag_name`.
inline constexpr Procedure update_status_line{"UPDATE-STATUS-LINE"};
inline constexpr Procedure refresh_help_status{"REFRESH-HELP-STATUS"};  ///< Show `pnt::status_help` alone.
inline constexpr Procedure slash_t_dialog{"SLASH-T-DIALOG"};            ///< A test run from the command line begins.
inline constexpr Procedure unshow_main{"UNSHOW-MAIN"};                  ///< Hide the main window.
inline constexpr Procedure pnt_show{"PNT-SHOW"};                        ///< Show and raise it, after a test run.

// The state of its commands.
inline constexpr Procedure disable_noobj{"DISABLE-NOOBJ"};  ///< Nothing is current: disable what needs an object.
/// Enable what suits `pnt::current_kind` and `current_window_kind`.
inline constexpr Procedure enable_object_menu{"ENABLE-OBJECT-MENU"};
inline constexpr Procedure enable_act{"ENABLE-ACT"};  ///< Offer the menu editor if `pnt::window_has_menu_bar`.
inline constexpr Procedure enable_undo{"ENABLE-UNDO"};
inline constexpr Procedure disable_undo{"DISABLE-UNDO"};
inline constexpr Procedure enable_paste{"ENABLE-PASTE"};  ///< Something was copied; it stays for Paste.
/// The selection of several objects that became current holds a control, which Copy can take.
inline constexpr Procedure enable_copy{"ENABLE-COPY"};
inline constexpr Procedure disable_copy{"DISABLE-COPY"};  ///< It holds drawn texts alone, which Copy leaves behind.
inline constexpr Procedure set_group_mode_off{"SET-GROUP-MODE-OFF"};  ///< Clear `pnt::select_whole_groups`.

// The end of the File menu. The text is a `MenuItemText` in `pnt::menu_item_text`, the handle `pnt::menu_item`.
inline constexpr Procedure add_new_menu_item{"ADD-NEW-MENU-ITEM"};          ///< Append an item; return its handle.
inline constexpr Procedure add_separator{"ADD-SEPARATOR"};                  ///< Append one; return its handle.
inline constexpr Procedure change_menu_item_text{"CHANGE-MENU-ITEM-TEXT"};  ///< Its event stays.
inline constexpr Procedure delete_menu_item{"DELETE-MENU-ITEM"};

// Context menus pop up at the pointer and return; the choice comes later, as any other command does.
inline constexpr Procedure invoke_window_cm{"INVOKE-WINDOW-CM"};
inline constexpr Procedure invoke_dbox_cm{"INVOKE-DBOX-CM"};
inline constexpr Procedure invoke_object_cm{"INVOKE-OBJECT-CM"};                ///< A control that has a name.
inline constexpr Procedure invoke_noname_object_cm{"INVOKE-NONAME-OBJECT-CM"};  ///< One without, so without dialog.
inline constexpr Procedure invoke_text_cm{"INVOKE-TEXT-CM"};                    ///< A text or a group box.
inline constexpr Procedure invoke_bitmap_cm{"INVOKE-BITMAP-CM"};
inline constexpr Procedure invoke_common_control_cm{"INVOKE-COMMON-CONTROL-CM"};  ///< A user control.
/// Make an empty pop-up menu for an embedded object's verbs, in `pnt::special_menu`.
inline constexpr Procedure make_special_menu{"MAKE-SPECIAL-MENU"};

// Messages. Each shows `pnt::error_text` and waits until it is acknowledged.
inline constexpr Procedure warn_err{"WARN-ERR"};
inline constexpr Procedure display_error{"DISPLAY-ERROR"};
inline constexpr Procedure gen_error{"GEN-ERROR"};  ///< A portability warning; may answer `DialogResult::stay`.

// The control-order window and the object list.
inline constexpr Procedure init_reorder{"INIT-REORDER"};            ///< The list was emptied or built afresh.
inline constexpr Procedure add_control{"ADD-CONTROL"};              ///< Append an entry.
inline constexpr Procedure update_reorder{"UPDATE-REORDER"};        ///< The list follows the current object.
inline constexpr Procedure wlist_hide_window{"WLIST-HIDE-WINDOW"};  ///< The object list's window was hidden.
inline constexpr Procedure show_reorder{"SHOW-REORDER"};  ///< Open the control-order window, as its menu item does.
inline constexpr Procedure show_window_list{"SHOW-WINDOW-LIST"};  ///< Open the object list, as its menu item does.

// Property dialogs. Each opens its dialog and waits for a request, a confirmation or a cancel.
inline constexpr Procedure amend_window{"AMEND-WINDOW"};
inline constexpr Procedure amend_db{"AMEND-DB"};
inline constexpr Procedure amend_mb{"AMEND-MB"};
inline constexpr Procedure amend_ef{"AMEND-EF"};
inline constexpr Procedure amend_mle{"AMEND-MLE"};
inline constexpr Procedure amend_pb{"AMEND-PB"};
inline constexpr Procedure amend_rb{"AMEND-RB"};
inline constexpr Procedure amend_cb{"AMEND-CB"};
inline constexpr Procedure amend_lb{"AMEND-LB"};
inline constexpr Procedure amend_sel_box{"AMEND-SEL-BOX"};
inline constexpr Procedure amend_sb{"AMEND-SB"};
inline constexpr Procedure amend_text{"AMEND-TEXT"};
inline constexpr Procedure amend_gb{"AMEND-GB"};
inline constexpr Procedure amend_cc{"AMEND-CC"};
inline constexpr Procedure amend_bmp{"AMEND-BMP"};
inline constexpr Procedure amend_nbk{"AMEND-NBK"};
inline constexpr Procedure amend_nbk_page{"AMEND-NBK-PAGE"};
inline constexpr Procedure amend_ole{"AMEND-OLE"};
inline constexpr Procedure create_bmp_db{"CREATE-BMP-DB"};  ///< The dialog that picks a new object's bitmap.

// What a property dialog needs before it opens or while it is open.
inline constexpr Procedure chk_secondary{"CHK-SECONDARY"};      ///< A dialog will open: lock the other windows.
inline constexpr Procedure unchk_secondary{"UNCHK-SECONDARY"};  ///< It has closed: unlock them.
inline constexpr Procedure get_parent_lb{"GET-PARENT-LB"};      ///< Each of these returns handles of a dialog's lists.
inline constexpr Procedure get_db_parent_lb{"GET-DB-PARENT-LB"};
inline constexpr Procedure get_mb_parent_lb{"GET-MB-PARENT-LB"};
inline constexpr Procedure get_group_sb_handle{"GET-GROUP-SB-HANDLE"};
inline constexpr Procedure get_dis_fields_lb{"GET-DIS-FIELDS-LB"};
inline constexpr Procedure get_cc_handles{"GET-CC-HANDLES"};
inline constexpr Procedure get_pb_bmp_handles{"GET-PB-BMP-HANDLES"};
inline constexpr Procedure clear_pages{"CLEAR-PAGES"};  ///< Empty the notebook dialog's list of pages.
inline constexpr Procedure build_pages{"BUILD-PAGES"};  ///< Add to it.

// An open property dialog follows a change of the data block.
inline constexpr Procedure update_mfs{"UPDATE-MFS"};                      ///< Fill the list of master fields again.
inline constexpr Procedure update_group{"UPDATE-GROUP"};                  ///< The list of groups.
inline constexpr Procedure refresh_group_fields{"REFRESH-GROUP-FIELDS"};  ///< The fields of the chosen group.
inline constexpr Procedure enable_ef_mf{"ENABLE-EF-MF"};                  ///< Whether a master field can be picked.
inline constexpr Procedure disable_ef_mf{"DISABLE-EF-MF"};
inline constexpr Procedure enable_cb_mf{"ENABLE-CB-MF"};
inline constexpr Procedure disable_cb_mf{"DISABLE-CB-MF"};
inline constexpr Procedure enable_selb_mf{"ENABLE-SELB-MF"};
inline constexpr Procedure disable_selb_mf{"DISABLE-SELB-MF"};
inline constexpr Procedure enable_mle_mf{"ENABLE-MLE-MF"};
inline constexpr Procedure disable_mle_mf{"DISABLE-MLE-MF"};
inline constexpr Procedure enable_bmp_mf{"ENABLE-BMP-MF"};
inline constexpr Procedure disable_bmp_mf{"DISABLE-BMP-MF"};

}  // namespace procedure
}  // namespace qv
