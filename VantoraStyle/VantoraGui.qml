pragma Singleton
import QtQuick 2.15

// The program's colours and fixed sizes; every view reads them from here.
QtObject {
    readonly property color contrast_00_white: "#FFFFFF"
    readonly property color contrast_01_light_grey: "#FFFFFF"
    readonly property color contrast_02_light_grey: "#E5E5E5"
    readonly property color contrast_03_light_grey: "#D2D2D2"
    readonly property color contrast_04_light_grey: "#C4C4C4"
    readonly property color contrast_05_grey: "#AAAAAA"
    readonly property color contrast_06_grey: "#909090"
    readonly property color contrast_07_grey: "#5C5C5C"
    readonly property color contrast_08_dark_grey: "#313131"
    readonly property color contrast_09_dark: "#232323"
    readonly property color contrast_10_dark: "#1D1D1D"
    readonly property color contrast_11_bg: "#121212"
    readonly property color contrast_12_black: "#000000"
    readonly property color color_setup_Background: "#121212"

    readonly property color color_primary: "#F37321"
    readonly property color color_primary_opacity50: "#80F37321"
    readonly property color color_primary_dark: "#CC601A"
    readonly property color color_primary_deep_dark: "#9C4811"
    readonly property color color_primary_press: "#924514"

    readonly property color color_secondary_bright: "#B5FF51"
    readonly property color color_secondary: "#8DC63F"
    readonly property color color_secondary_dark: "#496621"

    readonly property color color_accent: "#FF0000"
    readonly property color color_accent_dark: "#8A0000"
    readonly property color color_caution: "#FFA722"
    readonly property color color_yellow: "#FFE91F"
    readonly property color color_tertiary: "#FFE91F"
    readonly property color color_purple: "#FFE91F"

    readonly property color color_live_control_bg: "#333333"
    readonly property color color_orange2: "#F59100"
    readonly property color color_setup_line: "#252525"
    readonly property color color_sky: "#00D1FF"
    readonly property color color_timeline: "#3FC6AE"
    readonly property color transparent: "transparent"

    readonly property int popupWindowMinimumWidht: 1250
    readonly property int popupWindowMinimumHeight: 690
    readonly property int popupSecondWindowDefaultWidth: 1220
    readonly property int popupSecondWindowDefaultHeight: 660
    readonly property int eventSearchWindowDefaultWidth: 1220
    readonly property int eventSearchWindowMinimumWidht: 1220
    readonly property int eventSearchWindowDefaultHeight: 660
    readonly property int eventSearchWindowMinimumHeight: 660
    readonly property int eventSearchFilterDefaultWidth: 243
    readonly property int addEventRuleWindowDefaultWidth: 877
    readonly property int addEventRuleWindowDefaultHeight: 955
    readonly property int popupDeviceTreeDefaultWidth: 400
    readonly property int popupDeviceTreeDefaultHeight: 550
    readonly property int footerButtonWidth: 120
    readonly property int borderWidth: 2

    // Every disabled control: grey text, its lines one step darker than an idle control's,
    // its pictures faded.
    readonly property color disabledTextColor: contrast_06_grey
    readonly property color disabledLineColor: contrast_08_dark_grey
    readonly property real disabledOpacity: 0.4

    // Older names, kept for the views that still use them; each maps onto the palette.
    readonly property color backgroundColor: contrast_11_bg
    readonly property color gridBackgroundColor: contrast_12_black
    readonly property real gridBackgroundOpacity: 0.6
    readonly property color borderColor: contrast_08_dark_grey
    readonly property color headerColor: contrast_10_dark
    readonly property color orangeColor: color_primary
    readonly property color layoutTabColor: contrast_09_dark
    readonly property color selectedLayoutBorderColor: color_primary
    readonly property color layoutTextColor: contrast_05_grey
    readonly property color selectedLayoutTextColor: contrast_00_white
    readonly property color tabBackgroundColor: contrast_10_dark
    readonly property color tabDefaultTextColor: contrast_06_grey
    readonly property color hoveredTextColor: contrast_00_white
    readonly property color hoverColor: contrast_08_dark_grey
    readonly property color pressColor: color_primary_press
    readonly property color normalColor: contrast_09_dark
    readonly property color gray: contrast_06_grey
    readonly property color black: contrast_12_black
    readonly property color white: contrast_00_white
    readonly property color orange: color_primary
    readonly property color dimgray: contrast_07_grey
    readonly property color textColor: contrast_02_light_grey
    readonly property color textBoxTextColor: contrast_02_light_grey
    readonly property color textBoxBackgroundColor: contrast_10_dark
    readonly property color textBoxSelectColor: color_primary_dark
    readonly property color buttonHovered: color_primary_dark
    readonly property color testBorderColor: color_accent
    readonly property color menuSeparatorColor: contrast_07_grey
    readonly property color menuItemColor: contrast_09_dark
    readonly property color menuItemHoveredColor: color_primary
    readonly property color treeTextColorLoading: contrast_06_grey
    readonly property color treeTextColorNormal: contrast_03_light_grey
    readonly property color treeTextColorAbnormal: color_accent
    readonly property color treebranchColor: contrast_06_grey
    readonly property color tableSelectedHovered: color_primary_deep_dark
    readonly property color setupPageLine: color_setup_line
}
