#pragma once
#include <vector>

class SectionData;

#include "ui/BaseUIScreen.h"

// The shop computer with its tabs (the bank is tab 2).
class ShopScreen : public BaseUIScreen {
public:
    void Show() override;
    // Selects a tab.
    void ForceTab(int tab);
    // Opens the shop on the bank tab, alone when it was not open.
    void ShowBank();
    void InitSections(const std::vector<const SectionData*>& secs);
    int currentTab() const { return tab_; }
    const std::vector<const SectionData*>& sections() const { return sections_; }

private:
    int tab_ = 0;
    std::vector<const SectionData*> sections_;
};
