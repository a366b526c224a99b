// The back end's functions by their codes. A function's parameters say what it needs, and it runs only when all of
// that is there:
//
//     Gui&, Lat2ParmBlock&     as they are
//     a kind of GuiObject&     the object that `handle` names; else `no_such_object`
//     Parent                   the window or notebook that `handle_2` names; else `no_such_object`
//     a record&                the next record; else `bad_record`
//     Bytes                    the next record, of any size
//
// It returns nothing, a status, or the object that it created.
#pragma once

#include <tuple>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"

namespace qv::desktop {

struct Parent {
    GuiObject& object;
};

/// One call on its way to a function.
class FunctionCall {
public:
    FunctionCall(Gui& gui, Lat2ParmBlock& block, Arguments records) : gui_(gui), block_(block), records_(records) {}

    template <typename Returned, typename... Parameters>
    Lat2Status run(Returned (*function)(Parameters...)) {
        // Braces, so that the records are taken from left to right.
        std::tuple<decltype(bind<Parameters>())...> bound{bind<Parameters>()...};
        if (status_ != Lat2Status::ok) return status_;

        const auto invoke = [&](auto&... arguments) -> Returned { return function(*arguments...); };
        if constexpr (std::is_void_v<Returned>) {
            std::apply(invoke, bound);
            return Lat2Status::ok;
        } else {
            return outcome(std::apply(invoke, bound));
        }
    }

private:
    /// Something that can be dereferenced to the parameter.
    template <typename Parameter, typename T = std::remove_cvref_t<Parameter>>
    auto bind() {
        if constexpr (std::is_same_v<T, Gui>) {
            return &gui_;
        } else if constexpr (std::is_same_v<T, Lat2ParmBlock>) {
            return &block_;
        } else if constexpr (std::is_base_of_v<GuiObject, T>) {
            return required(gui_.objects.find_as<T>(block_.handle), Lat2Status::no_such_object);
        } else if constexpr (std::is_same_v<T, Parent>) {
            return required(parent(), Lat2Status::no_such_object);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return std::optional(next_record());
        } else {
            return required(view_as<T>(next_record()), Lat2Status::bad_record);
        }
    }

    template <typename Found>
    Found required(Found found, Lat2Status otherwise) {
        if (!found && status_ == Lat2Status::ok) status_ = otherwise;
        return found;
    }

    std::optional<Parent> parent() const;
    Bytes next_record();
    static Lat2Status outcome(Lat2Status status) { return status; }
    Lat2Status outcome(const GuiObject* created);

    Gui& gui_;
    Lat2ParmBlock& block_;
    Arguments records_;
    Lat2Status status_ = Lat2Status::ok;
};

class FunctionTable {
public:
    template <typename Function>
    void add(Lat2Function code, Function* function) {
        functions_[code] = [function](FunctionCall& call) { return call.run(function); };
    }

    Lat2Status call(Gui& gui, Lat2ParmBlock& block, Arguments records) const;

private:
    std::unordered_map<Lat2Function, std::function<Lat2Status(FunctionCall&)>> functions_;
};

}  // namespace qv::desktop
