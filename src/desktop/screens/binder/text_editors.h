// Text widgets that take no more than a field of the data block can hold, so that nothing is cut when it is stored.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv::desktop {

struct Encoding {
    std::string (*encode)(const QString&);
    QString (*decode)(std::string_view);
};

extern const Encoding latin1_encoding;
extern const Encoding path_encoding;

QLineEdit* new_line_editor(std::size_t bytes, const Encoding& encoding);
QPlainTextEdit* new_paragraph_editor(std::size_t characters);

}  // namespace qv::desktop
