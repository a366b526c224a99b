// Embedded objects, each in a site of the object container. The store keeps what the object's maker gave for it,
// unread, in pieces behind the control; or, in file mode, the name of the file that holds it.
#pragma once

#include "formeditor/controls/kind.h"

namespace qv::formeditor {

/// The site flags of an object, in the control's options.
struct OleFlags {
    static constexpr std::uint16_t size_mode = 3;  ///< 0 takes the object's extents as the site's size.
    static constexpr std::uint16_t file_mode = 8;
    static constexpr std::uint16_t aspect = 96;
};

class OleObjects : public Kind {
public:
    using Kind::Kind;

    /// The container starts only when the caller asks for it. Afterwards a site holds an object.
    bool start(GuiHandle main_window);
    /// Lets the container go; a later start begins it afresh.
    void stop();
    bool active() const { return active_; }

    Outcome<Control> draft(const Call& call) override;
    Outcome<GuiHandle> make_window(Control& control, GuiHandle parent) override;
    void destroy_window(const StoredControl& control) override;
    FemStatus describe(const Control& control, const Call& call) override;
    Outcome<Showing> amend(Control& control, const Call& call) override;
    bool takes_font() const override { return false; }
    /// The objects of the window just built bring their links up to date.
    void window_built() override;
    /// A site that takes the object's own extents shows no sizing handles and is not sized alike with others.
    bool follows_content_size(const ControlRecord& control) const override {
        return (control.options & OleFlags::size_mode) == 0;
    }

    /// The object as it is now goes into the store, or into its file.
    FemStatus save(const Call& call);
    FemStatus take_extents(const Call& call);
    FemStatus empty_site(const Call& call);
    FemStatus insert_into_site(const Call& call);
    FemStatus load(const Call& call);
    FemStatus set_verbs(const Call& call);
    FemStatus edit_links(const Call& call);
    FemStatus is_container(const Call& call);
    /// The window becomes the container's current one when it is a container, else none is current; the block
    /// learns which.
    FemStatus take_container(GuiHandle window, FemParmBlock& block);
    FemStatus object_type(const Call& call);

private:
    struct Answer {
        std::uint32_t result = 0;
        FemStatus status = FemStatus::ok;
    };

    std::uint32_t call_container(std::string_view name, const std::vector<ConstBytes>& arguments);
    /// Turns the container's result into a status, which the caller's block also learns.
    FemStatus mapped(std::uint32_t result);
    FemStatus saved(FemStatus status) const;

    FemStatus register_site(GuiHandle container, GuiHandle site, std::uint16_t flags);
    FemStatus insert(Control& control, GuiHandle site);
    FemStatus store_object(Control& control);
    FemStatus store_file(Control& control, GuiHandle site);
    FemStatus load_object(const Control& control, GuiHandle site);
    FemStatus read_extents(Control& control);
    Outcome<Control> found(const Call& call);

    bool active_ = false;
    GuiHandle main_window_ = GuiHandle::none;
    std::uint32_t verb_argument_ = 0;
    std::uint32_t last_result_ = 0;
    GuiHandle last_site_ = GuiHandle::none;
    std::optional<OleArea> inserting_;  ///< The caller's wishes for the object being placed.
    FemParmBlock* block_ = nullptr;     ///< Of the call in hand, for the container's own result.
};

}  // namespace qv::formeditor
