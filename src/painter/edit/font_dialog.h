// The font dialog: it shows the installed faces and their sizes, gives the current objects a font, and names fonts as
// tags of the screenset, so that one change of a tag changes every object that uses it. It needs ten collaborators
// because a font is at once the interface's installed faces, the painter's screens that show the dialog, the form
// editor's objects, the stored tags in the database and the header, and the current object with its status line; the
// file state, the questions and the labels come besides.
#pragma once

#include "painter/clients/clients.h"
#include "painter/core/document.h"
#include "painter/core/header.h"
#include "painter/core/messaging.h"
#include "painter/core/selection.h"
#include "painter/selection/status_line.h"
#include "platform/gui_client.h"

namespace qv::painter {

class FontDialog {
public:
    FontDialog(Clients& clients, Document& document, Messaging& messaging, Selection& selection)
        : clients_(clients), document_(document), messaging_(messaging), selection_(selection) {}

    /// A request of the dialog.
    void serve();
    /// Gives the current object the tag chosen in its property dialog, if it may have it, and refills that dialog's
    /// list of tags. Without a tag chosen, the dialog is only shown the object's.
    void follow_tag_of_current();

private:
    /// The font that the sample shows, as the face, size and style boxes had it.
    struct Sampled {
        std::string face;
        int points = 0;
        std::uint32_t flags = 0;
        bool operator==(const Sampled&) const = default;
    };
    /// What the dialog shows, and what a reset goes back to.
    struct Shown {
        std::string tag;
        std::string face;
        std::string size;
        std::array<bool, 5> styles{};
    };

    void open();
    void follow_font();
    void follow_face();
    void apply();
    void define_tag();
    bool give_new_objects(const Lat2FontRecord& font, const std::string& tag);
    void follow_typed_tag();
    void reset();
    void delete_tag();

    void fill_tag_list();
    bool may_leave_tag(const std::string& previous, const std::string& wanted);
    bool give_current(const std::string& wanted, const std::string& previous);
    void show_tag(const std::string& tag);
    bool show_unnamed_font_of_current();
    void show_font(std::string_view face, int points, FontFlags flags);
    void fill_sizes();
    std::string tag_of_current() const;

    /// Of a built-in tag: the interface's font that it stands for.
    std::optional<FontFlag> selector_of(const std::string& tag) const;
    bool names_stored_font(const std::string& tag) const;
    /// As the face, size and style boxes have it.
    Lat2FontRecord font_shown() const;
    Sampled sampled() const;
    /// The same, standing for the interface's font of a built-in tag.
    Lat2FontRecord descriptor() const;
    Shown shown() const;
    void show(const Shown& values);
    void mark_changed();

    Clients& clients_;
    Document& document_;
    Messaging& messaging_;
    Selection& selection_;
    bool open_ = false;
    Shown remembered_;
    Sampled sampled_;
    std::string sized_face_;  ///< The face whose sizes the list offers.
};

}  // namespace qv::painter
