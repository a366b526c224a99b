// Gives each label a letter of its own for the Alt key.
#pragma once

#include <QSet>
#include <QString>

namespace qv::desktop {

class Mnemonics {
public:
    /// The label with its letter marked for Qt: the first free one that begins a word, or else any free one.
    QString mark(QString label) {
        label.replace('&', "&&");
        for (const bool initials_only : {true, false}) {
            for (qsizetype i = 0; i < label.size(); ++i) {
                const bool initial = i == 0 || label[i - 1] == ' ';
                const QChar letter = label[i].toLower();
                if (!letter.isLetterOrNumber() || (initials_only && !initial) || taken_.contains(letter)) continue;
                taken_.insert(letter);
                return label.insert(i, '&');
            }
        }
        return label;
    }

private:
    QSet<QChar> taken_;
};

}  // namespace qv::desktop
