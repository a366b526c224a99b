// `qverror`, the message display. It shows a box while the program has windows; otherwise the message goes to the
// console and gets its most cautious answer.
#pragma once

#include "interfaces/qverror_request_block.h"
#include "platform/desktop_loader.h"

namespace qv {

class Qverror {
public:
    Qverror(Runtime& runtime, DesktopLoader& desktop) : runtime_(runtime), desktop_(desktop) {}

    void call(QverrorRequestBlock& request, Bytes text_area, ConstBytes insert_list);

private:
    using Inserts = std::array<std::string, 3>;

    Inserts inserts_of(const QverrorRequestBlock& request, ConstBytes insert_list) const;
    std::optional<std::string> text_of(const QverrorRequestBlock& request, const Inserts& inserts);
    void show(QverrorRequestBlock& request, const Inserts& inserts);

    Runtime& runtime_;
    DesktopLoader& desktop_;
};

}  // namespace qv
