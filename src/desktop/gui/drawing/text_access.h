// What a screen reader finds on the design surface: each text drawn on a window is a static text of its own, where it
// stands, and a text control is one static text. The sheets that carry the drawn texts and the selection handles are
// no objects to it. A pane that shows a page, as the help does, reads as one text.
#pragma once

#include <cstdint>

class QAccessibleInterface;
class QWidget;

namespace qv::desktop {

class TextLayer;

/// Once, before the first window is made.
void describe_surfaces_for_screen_readers();

/// Before a screen reader first asks for it: the pane, with all the windows in it, is read as the one page of text
/// that they draw, line by line.
void read_as_one_page(QWidget& pane);

/// A new static text for the text drawn by that number, for the layer to register.
QAccessibleInterface* hear_drawn_text(const TextLayer& layer, std::uint64_t number);

/// Whether the layer's texts are heard among the objects of its client, rather than as the name of a text control
/// that the layer draws.
bool heard_in_client(const TextLayer& layer);

}  // namespace qv::desktop
