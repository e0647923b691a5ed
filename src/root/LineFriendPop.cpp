/*
 * Connects the pop-up's two buttons to handlers that both start the closing first and notify
 * onAnswer last; the LINE button opens the friend page in between.
 */
#include "root/LineFriendPop.h"

#include "core/MyUtil.h"
#include "root/Main.h"

namespace tobuna {

void LineFriendPop::open() {
    show({{"uiObj.lineFriendButton", [this] { onLineFrPopAdd(); }},
          {"uiObj.closeButton", [this] { onLineFrPopClose(); }}});
}

void LineFriendPop::onLineFrPopAdd() {
    const Main& main = Main::getInstance();
    close();
    MyUtil::_line_friend(main.platform.device, main.settings);
    onAnswer.notify();
}

void LineFriendPop::onLineFrPopClose() {
    close();
    onAnswer.notify();
}

} // namespace tobuna
