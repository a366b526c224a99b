/*
 * Chooses the font that new objects get and gives a font to the marked objects. Both paths first
 * turn the font and its style name into an index, and it is this index that controls and texts
 * store. A font with a style name is then shown again in the other windows that use it. Choosing a
 * font also measures the default sizes anew, while applying one goes through the marked objects
 * and stops at the first that fails.
 */
#include "formeditor/selection/font_functions.h"

namespace qv::formeditor {

void measure_default_sizes(Surface& surface, Measuring when) {
    surface.fonts.use(surface.fonts.chosen());
    surface.fonts.give(surface.workspace.handle(), surface.fonts.chosen());
    surface.sizes.measure(surface.gui, surface.workspace.handle(), surface.grid);
    // A character screen draws a push button's frame on a row of its own. Once the editor has started, the
    // character height it adds is counted in half rows, as the screenset's units are.
    if (surface.workspace.counts_characters()) {
        const int row = surface.grid.cell().height;
        // With cells 16 high this adds 16 at the start and 8 after a later change of font.
        surface.sizes.push_button.size.height += when == Measuring::at_start ? row : row / 2;
    }
}

FemStatus FontFunctions::set(const Call& call) {
    FemParmBlock& block = call.block;
    const auto font = call.second.read<Lat2FontRecord>();
    const Text<16> style_name = block.area<FontArea>().style_name;
    const auto index = surface_.fonts.index_of(font, style_name);
    // Returns before the chosen font or the block is changed.
    if (!index) return index.error();

    surface_.fonts.choose(font, style_name);
    if (!style_name.blank()) show_everywhere(*index);
    measure_default_sizes(surface_, Measuring::for_a_new_font);
    block.parent = surface_.workspace.handle();
    block.area<InitialisationArea>().samples = surface_.sizes.samples;
    block.font_index = *index;
    return FemStatus::ok;
}

FemStatus FontFunctions::apply(const Call& call) {
    const Current& current = surface_.current;
    if (!current.is_marked()) return FemStatus::nothing_current;
    const Text<16> style_name = call.block.area<FontArea>().style_name;
    const auto font = surface_.fonts.index_of(call.second.read<Lat2FontRecord>(), style_name);
    if (!font || failed(selector_.objects().open())) return FemStatus::font_refused;

    FemStatus status = FemStatus::ok;
    for (const SurfaceObject& object : current.objects()) {
        // Objects before the failing one keep their new font, so the steps after the loop run in
        // either case to show what was done.
        if (failed(status)) break;
        status = object.is_text() ? give_text(object.text, *font) : give_control(object.control, *font, call);
    }
    if (!style_name.blank()) show_everywhere(*font);
    selector_.refresh();
    call.block.font_index = *font;
    return status;
}

FemStatus FontFunctions::give_control(GuiHandle window, std::uint8_t font, const Call& call) {
    auto control = surface_.controls.load(window);
    if (!control) return FemStatus::font_refused;
    Kind& kind = builder_.kind_of(control->record);
    // Not an error, so that a mixed selection gets the font wherever a kind takes one.
    if (!kind.takes_font()) return FemStatus::ok;

    const std::uint8_t old_font = std::exchange(control->record.font, font);
    surface_.fonts.give(window, font);
    // The kind is given both fonts, the new one in the record and the old one beside it, before
    // the record is stored.
    kind.fit_to_font(*control, old_font, call);
    if (const FemStatus status = surface_.controls.update(*control); failed(status)) {
        // The record was not stored, so the window goes back to the font that the store still
        // names.
        surface_.fonts.give(window, old_font);
        return status;
    }
    return kind.show_box(*control);
}

/// A tag names one font, which it may have just been given anew: every control and text that has the tag shows that
/// font, in whichever window it stands, as it will when the screenset is next opened.
void FontFunctions::show_everywhere(std::uint8_t font) {
    // The loop opens the controls and texts of one window after another. What was open before is
    // noted here and opened again at the end, as the caller goes on working with it; a handle of 0
    // means that nothing was open.
    const StoreHandle controls_open = surface_.controls.window();
    const StoreHandle texts_open = texts_.record();
    for (const StoredObject& window : surface_.windows.all()) {
        if (real_window(window) == GuiHandle::none) continue;
        if (!failed(texts_.open(window.handle))) texts_.show_font_again(font);
        if (failed(surface_.controls.open(window.handle))) continue;
        for (const StoredControl& control : surface_.controls.all()) {
            const GuiHandle shown = window_of(control);
            if (control.record.font != font || shown == GuiHandle::none) continue;
            if (builder_.kind_of(control.record).takes_font()) surface_.fonts.give(shown, font);
        }
    }
    controls_open == 0 ? (void)surface_.controls.close() : (void)surface_.controls.open(controls_open);
    texts_open == 0 ? texts_.close() : (void)texts_.open(texts_open);
}

FemStatus FontFunctions::give_text(std::size_t index, std::uint8_t font) {
    if (index >= texts_.count()) return FemStatus::font_refused;
    TextItem item = texts_[index];
    const std::uint8_t old_font = std::exchange(item.header.font_index, font);
    if (const FemStatus status = texts_.replace(index, item); failed(status)) return status;
    // Counted only once the text is stored. Adding before dropping keeps a font in use throughout
    // when a text is given the font it already has.
    surface_.fonts.add_use(font);
    surface_.fonts.drop_use(old_font);
    return FemStatus::ok;
}

}  // namespace qv::formeditor
