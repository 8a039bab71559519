// Mouse clicks through the controls that frame others (panels, group boxes).
#include "dialog_fixture.h"

namespace dialog_tests {

namespace {

// A panel and a group box laid over the controls they frame, as the programs'
// templates do: they come first, so they lie above those controls.
const DialogControlResource framed_controls[] = {
    {"static", -1, "", 4, 4, 100, 60, WS_VISIBLE | SS_GRAYFRAME},
    {"button", -1, "Group", 8, 8, 90, 50, WS_VISIBLE | BS_GROUPBOX},
    {"edit", 20, "", 16, 20, 60, 12, WS_VISIBLE | WS_BORDER | WS_TABSTOP},
    {"button", 21, "Tick", 16, 38, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"static", -1, "", 0, 66, 110, 20, WS_VISIBLE | SS_GRAYRECT},
    {"button", 22, "Draw", 4, 68, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
};
const DialogResource framed_dialog = {.caption = "Framed", .style = WS_POPUP | WS_CAPTION, .cx = 110, .cy = 90,
                                      .font_name = "MS Sans Serif", .point_size = 8, .controls = framed_controls};

}  // namespace

TEST_F(DialogTest, ClicksGoThroughFramesAndGroupBoxesToTheControlsBelow)
{
    driver.start([](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        return DialogBoxIndirect(instance, &framed_dialog, 0, test_dialog_proc);
    });
    dialog = driver.find(DIALOG_CLASS_NAME, "Framed");
    ASSERT_NE(dialog, 0);
    click_on(item(21));
    EXPECT_EQ(driver.focus(), item(21));
    EXPECT_EQ(send(21, BM_GETCHECK, 0, 0), 1);
    click_on(item(20));
    EXPECT_EQ(driver.focus(), item(20));
    // The pointer over the field shows the field's own cursor.
    HCURSOR beam = 0;
    driver.call([&] { beam = LoadCursor(0, IDC_IBEAM); });
    const POINT p = centre_of(item(20));
    driver.move_to(p.x + 1, p.y);
    EXPECT_EQ(driver.cursor(), beam);
    // A push button on a tool-bar band is pressed through the band.
    click_on(item(22));
    EXPECT_EQ(record().count(22, BN_CLICKED), 1);
}

}  // namespace dialog_tests
