// The kinds of device that the app can run as, and the screen that all of them show.
#pragma once

#include <QSize>

#include <optional>
#include <string_view>

namespace vellinor {

// The content area in content units. It is stretched to fill the screen, whatever the screen's shape.
inline constexpr double contentWidth = 320;
inline constexpr double contentHeight = 480;
inline constexpr double centreX = contentWidth / 2;
inline constexpr double centreY = contentHeight / 2;

struct Device {
    std::string_view name;
    std::string_view platformName;
    QSize screen;
    std::optional<int> androidApiLevel;
    int topInset = 0; // in pixels of `screen`
    int bottomInset = 0;

    bool isAndroid() const { return platformName == "Android"; }
    bool isDesktop() const { return platformName == "Win"; }

    // In content units. The status bar fills the top inset.
    double safeAreaTop() const { return contentHeight * topInset / screen.height(); }
    double safeAreaHeight() const
    {
        return contentHeight - contentHeight * (topInset + bottomInset) / screen.height();
    }
};

namespace device {

inline constexpr Device android{
    .name = "android", .platformName = "Android", .screen = {390, 844}, .androidApiLevel = 34};
inline constexpr Device iphone{
    .name = "iphone", .platformName = "iOS", .screen = {390, 844}, .topInset = 47, .bottomInset = 34};
inline constexpr Device desktop{.name = "desktop", .platformName = "Win", .screen = {640, 960}};

inline constexpr Device all[] = {android, iphone, desktop};

} // namespace device
} // namespace vellinor
