#pragma once

#include "root/AdSlot.h"
#include "root/BasePop.h"
#include "root/LineFriendPop.h"
#include "root/SharePop.h"

namespace tobuna {

/// What the pop-ups that end a stage and a challenge have in common: the rectangle ad or its stand-in, a row
/// of slots for animals, and the buttons in `uiset` with the share and LINE pop-ups behind them. The buttons
/// answer only once the opening is over. There is no closing animation: the scene's curtain covers the
/// pop-up.
class ResultPop : public BasePop {
public:
    void startShowPop() override;
    void finishShowPop() override;
    void startClosePop() override;
    void finishClosePop() override;

    bool GetRetryFlg() const { return retryFlg; }

protected:
    ResultPop(const QString& symbol, QString closeEventName);

    virtual ShareContent shareContent() const = 0;
    virtual void onRetryButton() = 0;

    /// The closing unwires those of `uiset` again.
    void addButton(const QString& path, MyClickManager::ClickHandler onClick);

    /// The slots `sample1`, `sample2` and so on, counted from 0.
    MovieClip& slot(int index) const { return clip("sample" + QString::number(index + 1)); }

    /// Hides the share or the LINE pop-up after its closing; true in the frame in which that happens.
    bool hideClosedPops();

    AdSlot adSlot;
    SharePop sharePop;
    LineFriendPop lineFriendPop;
    bool retryFlg = false;

private:
    void onShareButton();
    void onLineButton();

    QString closeEventName_;
};

} // namespace tobuna
