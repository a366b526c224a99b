// A run with windows: brings them up in order, opens what was asked for, and takes them down again.
#pragma once

#include "painter/features.h"

namespace qv::painter {

class InteractiveRun {
public:
    explicit InteractiveRun(Features& painter) : painter_(painter) {}

    /// False when the painter was asked from outside to end.
    bool run(const Job& job);
    /// Also after a fatal stop, wherever that struck.
    void shut_down();

private:
    GuiSize join_interface();
    GuiHandle show_loading_window(GuiSize screen);
    void start_screens();
    void start_extensions();
    /// False when the person does not want to go on.
    bool show_product_box();
    void open_first_screenset(const Job& job);
    /// Plays the screenset named on the command line, without the painter's window.
    void test_at_start();
    void resume_editors();
    void start_up_and_work(const Job& job);

    Features& painter_;
    /// From the start until the end of the shut-down, which the signals must not break off.
    std::optional<StopRequest::Listening> listening_;
    bool interface_started_ = false;
    bool extensions_started_ = false;
    bool fully_started_ = false;
};

}  // namespace qv::painter
