// What the painter tells and asks the person. Without windows, it goes to the console.
#pragma once

#include "interfaces/db_failure.h"
#include "interfaces/painter/exchange_blocks.h"
#include "painter/messages/labels.h"
#include "platform/message_client.h"

namespace qv::painter {

enum class Message : std::uint16_t {
    file_not_found = 19,
    generate_copybook_question = 21,
    screens_failed = 24,
    nothing_to_paste = 33,
    no_window_to_paste_into = 34,
    settings_not_written = 35,
    extensions_not_started = 39,
    run_time_save_question = 53,
    save_question = 54,
    font_file_not_written = 62,
    settings_not_copied = 68,
    settings_not_kept = 704,
    home_not_set = 705,  ///< Why, inserted into the one above.
    no_field_for_user_control = 72,
    no_message_box_prefix = 812,
    not_available = 80,
    list_unreadable = 101,
    list_line_too_long = 82,
    command_line_ignored = 83,
    command_line_too_long = 84,
    search_path_too_long = 85,
    list_stopped = 86,
    batch_file_missing = 96,
    batch_files_too_many = 97,
    list_line_not_understood = 98,
    output_over_input = 99,
    batch_input_not_screenset = 708,
    batch_input_damaged = 709,

    // Editing.
    object_in_use = 1,
    delete_question = 22,
    delete_window_question = 105,  ///< What goes with a window or a dialog box.
    save_failed_earlier_kept = 106,
    save_failed = 107,
    // Why a save failed, inserted into the two above where the file system has no reason to give.
    save_refused_screenset_too_large = 114,
    file_not_written = 460,
    clear_window_question = 88,
    clear_window_texts_question = 89,
    group_selection_question = 43,
    menu_bar_lost_question = 10,
    columns_lost_question = 31,
    group_cannot_go_there = 5,
    bitmap_cannot_join_group = 6,
    user_control_cannot_join_group = 76,
    arrange_help = 17,

    // Fonts and programs.
    change_font_tag_question = 13,
    delete_used_font_tag_question = 36,
    leave_shared_font_tag_question = 37,
    built_in_font_has_no_tag = 38,
    program_not_started = 40,
    command_not_started = 41,
    too_many_tools = 65,

    // Properties and resource files.
    group_not_found = 2,
    page_name_in_use = 8,
    display_field_is_empty = 9,
    modal_box_on_desktop = 15,
    notebook_is_full = 16,
    window_size_out_of_range = 18,
    remove_menu_bar_question = 20,
    bitmap_not_loaded = 25,
    bitmap_unreadable = 813,
    bitmap_not_shown = 26,
    subscript_too_large = 27,
    icon_file_not_usable = 28,
    icon_file_not_replaced = 29,
    maximum_below_minimum = 30,
    column_without_field = 32,
    button_without_bitmap = 42,
    no_group_for_columns = 44,
    field_not_suitable = 45,
    name_not_valid = 46,
    length_out_of_range = 47,
    name_missing = 48,
    name_in_use = 49,
    picture_does_not_fit = 50,
    picture_not_valid = 51,
    // Which rule a refused picture breaks.
    picture_not_a_symbol = 440,
    picture_one_point = 441,
    picture_sign_first = 442,
    picture_no_count = 443,
    picture_credit_debit = 444,
    picture_one_sign_kind = 445,
    picture_one_fill_kind = 446,
    picture_wide_letters_alone = 447,
    picture_out_of_place = 448,
    picture_no_position = 449,
    picture_graphic_only = 450,
    picture_justified = 451,
    picture_blank_when_zero = 452,
    picture_too_many_digits = 453,
    picture_too_complex = 454,
    picture_count_too_large = 455,
    picture_count_zero = 456,
    picture_count_not_closed = 457,
    picture_too_large = 458,
    picture_too_long = 459,
    picture_missing = 52,
    not_for_a_text = 55,
    maximum_too_large = 56,
    option_with_edited_picture = 57,
    option_with_long_picture = 58,
    edited_picture_too_long = 59,
    slider_without_size = 64,
    ole_file_missing = 66,
    column_field_not_in_group = 67,
    shift_needs_alphanumeric = 69,
    option_with_shift = 70,
    file_name_not_valid = 71,
    control_without_field = 73,
    control_without_program = 74,
    control_without_class = 75,
    activex_not_created = 104,
    activex_data_not_kept = 77,
    activex_data_no_memory = 78,
    too_many_group_fields = 81,
    directory_not_found = 87,
    too_many_columns = 102,
    no_file_name_on_clipboard = 103,

    // Wizards and class programs.
    wizard_not_imported = 400,
    wizard_not_reached = 401,
    generation_busy = 402,
    class_program_failed = 403,
    class_program_exists = 404,
    class_program_needs_file = 405,
    class_program_unnamed = 406,
    class_program_written = 407,
    class_program_name_long = 408,
    class_program_without_server = 409,
    class_program_server_busy = 410,
    bar_definition_question = 411,
    class_program_kept_question = 412,
    definition_copybook_written = 413,
    // Why a class program was not written, inserted into class_program_failed.
    no_class_template = 800,  ///< With the class of the control.
    bar_definition_writer_missing = 801,
    not_replaced = 802,
    no_tool_bar = 803,
    class_generator_missing = 804,
    class_template_missing = 805,  ///< With the template's name.
    object_server_refused = 806,
    generated_name_too_long = 815,
    macro_processor_missing = 807,
    // What this version lacks, inserted into not_available.
    year_form_export = 808,
    third_form_export = 809,
    // Before the run-time's error code on the console, when the painter's own screens cannot start.
    screens_not_started = 811,
    outside_write_question = 430,
    icon_file_not_a_list = 431,
    file_replaced_question = 432,
    export_replace_question = 438,
    namesake_replace_question = 439,
    output_over_screenset = 461,
    output_is_folder = 462,
    backup_failed = 463,
    earlier_backup_question = 464,
    earlier_backup_not_kept = 465,
    file_replaced_not_saved = 433,
    no_first_window = 434,
    first_window_missing = 435,
    first_window_not_shown = 436,
    test_run_lost = 437,
};

/// Of the set that the product's programs share.
enum class GeneralMessage : std::uint16_t {
    no_heap = 2,
    program_missing = 3,
    copybook_failed = 4,
    copybook_not_written = 6,
    program_not_started = 5,
    program_missing_in_batch = 7,  ///< Where nothing is unsaved.
};

/// Thrown when the painter cannot go on, after the reason has been given. It ends in order, with a failure status.
struct FatalStop {};
/// Thrown when the painter has been asked from outside to end, as at a logout: it keeps the work in its backup file
/// and ends in order.
struct StopRequested {};

class Messages {
public:
    using Inserts = std::vector<std::string>;

    explicit Messages(Runtime& runtime) : catalogue_(runtime.messages), client_(runtime) {}

    void set_owner(GuiHandle window) { client_.set_owner(window); }

    void warn(Message message, Inserts inserts = {});
    void warn(GeneralMessage message, Inserts inserts = {});
    void note(Message message, Inserts inserts = {});
    /// `default_button` counts from 0: 1 makes No the answer that Return gives to a Yes or No question.
    MessageAnswer ask(Message message, MessageButtons buttons, Inserts inserts = {}, unsigned default_button = 0);

    void show(const DbFailure& failure);
    /// Says why the screenset could not be written to `path`, and whether the file that was there is unchanged.
    void show_save_failure(const DbFailure& failure, std::string_view path, bool earlier_version);
    /// Says why the backup `path` could not be written, and that the work is not in any file.
    void show_backup_failure(const DbFailure& failure, std::string_view path);
    /// Says why the backup `path` that an earlier painter left could not be moved to `kept`.
    void show_backup_not_kept(std::string_view path, std::string_view kept, FileStatus status);
    /// Says why the person's own settings file `name` could not be made; without a status, HOME is not set.
    void show_settings_not_kept(std::string_view name, std::optional<FileStatus> status);
    void show_settings_not_written(std::string_view name, FileStatus status, std::string_view sections);
    /// Says why the copybook generator did not write `path`: in words where its file could not be written.
    void show_copybook_failure(ToolResult result, std::string_view path);
    /// Shows the failure, if it is one.
    template <typename T>
    bool check(const DbResult<T>& result) {
        if (!result) show(result.error());
        return static_cast<bool>(result);
    }
    /// The same for a file that the database writes to `path`, whose answer names only the file's own name: a file
    /// that could not be written is named as `path` says, with its folder.
    bool check_output(const DbOutcome& outcome, std::string_view path);
    /// The same for a file that the database writes beside the screenset, in its folder.
    bool check_output_beside(const DbOutcome& outcome, std::string_view screenset);

    /// A batch run has nothing that the person might save before the painter ends.
    void set_batch_run() { batch_run_ = true; }
    void report_missing_program(std::string_view name);
    /// The text alone, to be inserted into another message.
    std::string text(Message message, Inserts inserts = {}) const;

    /// For a feature that this version lacks.
    void report_not_available(std::string_view feature);

private:
    /// Where the screenset's file could not be written or was refused: why, in words.
    std::optional<std::string> why_not_saved(const DbFailure& failure) const;

    MessageCatalogue& catalogue_;
    MessageClient client_;
    bool batch_run_ = false;
};

}  // namespace qv::painter
