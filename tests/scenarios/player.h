// A screenset built through the database and played as a test run gets it, for the scenarios of the player.
#pragma once

#include <functional>
#include <memory>

#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/player/test_player.h"
#include "desktop_support/played_image.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/text_list.h"
#include "painter/picture/picparse.h"
#include "support/test_screenset.h"

namespace qv::test {

/// A screenset built through the database, played from its run-time image as a test run gets it.
class Player : public testing::Test, public TestScreenset {
public:
    Player() { load_test_desktop(library); }

    std::unique_ptr<desktop::TestPlayer> player(desktop::PlayOptions options = {}) {
        return played_image(*this, std::move(options));
    }

    /// Runs `act` once the player is waiting, then closes the first window unless the dialog has ended the run.
    void play(desktop::TestPlayer& played, const std::function<void(QMainWindow& first)>& act) {
        QTimer::singleShot(0, [&] {
            QMainWindow* first = played.window(1);
            ASSERT_NE(first, nullptr);
            act(*first);
            if (QMainWindow* still = played.window(1); still && still->isVisible()) still->close();
        });
        ASSERT_TRUE(played.run());
    }

    /// An entry field of `field` with the picture as the property dialog would give it.
    StoreHandle add_number_field(const DbName& name, const DbName& field, const std::string& picture) {
        return add_pictured_field(name, field, picture);
    }
    /// The same with the style bits that it was painted with; a justified picture is JUSTIFIED RIGHT.
    StoreHandle add_pictured_field(const DbName& name, const DbName& field, const std::string& picture,
                                   std::uint32_t style = 0, bool justified = false) {
        PicParseBlock parsed{.justified = static_cast<std::uint8_t>(justified ? 1 : 0), .string = picture};
        picparse(parsed);
        EXPECT_EQ(parsed.error_code, PicError::none) << picture;
        const FieldFormat format{
            .picture_class = number_of(parsed.item_type),
            .descriptor = std::string(as_text(std::span(parsed.descriptor).first(parsed.descriptor_length))),
            .picture = picture};
        return add_control(name,
                           {.kind = ControlKind::entry_field,
                            .style = style,
                            .bound_field = name_handle(field),
                            .capacity = static_cast<std::uint16_t>(picture.size())},
                           {.items = format.encode()});
    }
    StoreHandle add_decimal_field(const DbName& name, FieldType type, std::uint16_t digits, std::uint8_t decimals,
                                  StoreHandle group = 0) {
        return *fields.add({type, digits, decimals}, name, 0, group);
    }
};

}  // namespace qv::test
