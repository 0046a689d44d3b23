#pragma once

namespace orvane {

// An adapter that shows banners.
class IHasBanner {
public:
    virtual ~IHasBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace orvane
