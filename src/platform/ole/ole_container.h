// `vxolex`, the container of the objects that a person embeds in a painted window. Each site is a window that holds
// one object: opaque bytes, its extents and the aspect in which it is shown. Inserting an object chooses a file, whose
// bytes become the object's and whose name becomes its type. The data handed out for a store carries that name ahead
// of the bytes (object_data.h); data handed back is kept exactly as it came, whoever made it, less that name.
//
// Every function is called by name. Values come as 4-byte areas in native order, and each call answers its result in
// one more 4-byte area at the end: 0 for success, else an `OleResult`. A window of 0 stands for the current site.
#pragma once

#include <map>

#include "interfaces/gui_geometry.h"
#include "interfaces/gui_handle.h"
#include "runtime/runtime.h"

namespace qv {

enum class OleResult : std::uint32_t {
    done = 0,
    no_site = 1,       ///< The window was never registered as a site.
    empty_site = 2,    ///< The site holds no object.
    bad_argument = 3,  ///< An aspect, mode or length out of range, or an area too short for its answer.
    buffer_too_small = 4,
    unreadable_file = 5,
    unwritable_file = 6,
    incomplete_data = 7,  ///< The parts handed in do not add up to the length announced.
};

/// The aspects in which an object can be shown.
enum class OleAspect : std::uint32_t { content = 1, thumbnail = 2, icon = 4, print = 8 };

class OleContainer {
public:
    static constexpr GuiSize default_extents{256, 256};

    explicit OleContainer(Runtime& runtime) : runtime_(runtime) {}

    /// Enters every function in the table of programs.
    static void add_entries(ProgramTable& programs, const std::function<OleContainer&()>& container);

    struct Site {
        GuiHandle container = GuiHandle::none;
        std::uint32_t size_mode = 0;
        std::uint32_t verb_argument = 0;
        OleAspect aspect = OleAspect::content;
        GuiSize extents = default_extents;
        std::optional<ByteBuffer> object;
        std::string type;
    };

    OleResult register_container(GuiHandle window);
    OleResult register_site(GuiHandle window);
    /// 0 leaves none current.
    OleResult set_current_container(GuiHandle window);
    OleResult set_current_site(GuiHandle window);
    bool is_container(GuiHandle window) const { return containers_.contains(window); }
    void set_document_name(std::string_view name) { document_name_ = trim_right(name); }

    /// Asks for a file. A cancel answers success without an object.
    Result<bool, OleResult> insert(GuiHandle window, GuiSize extents);
    OleResult delete_object(GuiHandle window);

    /// Found by window, or the current site for 0.
    Result<Site*, OleResult> site(GuiHandle window);
    Result<Site*, OleResult> object_site(GuiHandle window);

    /// The next chunk of the object's data from `offset`, which becomes the offset of the chunk after it, or 0 at the
    /// end.
    Result<std::size_t, OleResult> read_data(GuiHandle window, Bytes buffer, std::uint32_t& offset, std::size_t chunk);
    OleResult set_data(GuiHandle window, ConstBytes data);
    void start_data(std::size_t total);
    void append_data(ConstBytes part) { pending_.insert(pending_.end(), part.begin(), part.end()); }
    OleResult finish_data(GuiHandle window);

    OleResult save(GuiHandle window, std::string_view file_name);
    OleResult load(GuiHandle window, std::string_view file_name);

    // What the entries hand over, checked before anything changes: a mode, aspect or length out of range, or an area
    // too short for its answer, is a bad argument.
    OleResult set_size_mode(GuiHandle window, std::uint32_t mode);
    OleResult set_verb_argument(GuiHandle window, std::uint32_t argument);
    /// `extents` holds the width and the height; `inserted` becomes 1 when an object was chosen.
    OleResult insert_object(GuiHandle window, ConstBytes extents, Native<std::uint32_t>& inserted);
    /// Into the first `length` bytes of `area`, blank-padded.
    OleResult object_type(GuiHandle window, Bytes area, std::size_t length);
    OleResult object_extents(GuiHandle window, Bytes area);
    OleResult read_aspect(GuiHandle window, Native<std::uint32_t>& aspect);
    OleResult set_aspect(GuiHandle window, std::uint32_t aspect);
    OleResult object_size(GuiHandle window, Native<std::uint32_t>& size);
    OleResult object_data(GuiHandle window, Bytes buffer, Native<std::uint32_t>& offset, std::size_t chunk);
    /// The first `length` bytes of `buffer`, or the parts appended since `start_data` when `from_parts`.
    OleResult set_object_data(GuiHandle window, ConstBytes buffer, std::uint32_t length, bool from_parts);
    OleResult append_object_data(ConstBytes buffer, std::uint32_t length);

private:
    void label(GuiHandle window);
    void take_data(Site& site, ByteBuffer data);

    Runtime& runtime_;
    std::map<GuiHandle, Site> sites_;
    std::map<GuiHandle, std::uint32_t> containers_;
    GuiHandle current_ = GuiHandle::none;
    std::string document_name_;
    ByteBuffer pending_;
    std::size_t pending_total_ = 0;
};

}  // namespace qv
