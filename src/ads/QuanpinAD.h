#pragma once
// The full-screen advert: offered by the red-packet prompt's plain receive, shown when the play rule
// says so, otherwise loaded if none is ready.

#include "ads/ADBase.h"

class QuanpinAD : public ADBase {
public:
    /// An offer: nothing unless adverts are open; error lines before any rule is registered.
    void PlayQuanpinAD(const ADArgs& args);
    /// Shows without asking the rule.
    void ShowQuanpin();
    void LoadQuanpin();

protected:
    void InitAD() override;
};
