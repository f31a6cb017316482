import QtQuick 2.15
import VantoraStyle 1.0
import VantoraLanguage 1.0
import Vantora.Setup 1.0

// The setup window's navigation: five sections, each with its pages in page-index order.
TreeModel {
    TreeElement {
        property string display: VantoraLinguist.device
        property int status: VantoraSetupTree.Main
        property url icon: VantoraImage.tree_side_device
        TreeElement { property string display: VantoraLinguist.deviceList; property int status: VantoraSetupTree.Sub }
        TreeElement { property string display: VantoraLinguist.maintenance; property int status: VantoraSetupTree.Sub }
    }
    TreeElement {
        property string display: VantoraLinguist.user
        property int status: VantoraSetupTree.Main
        property url icon: VantoraImage.tree_side_user
        TreeElement { property string display: VantoraLinguist.userList; property int status: VantoraSetupTree.Sub }
        TreeElement { property string display: VantoraLinguist.userGroup; property int status: VantoraSetupTree.Sub }
    }
    TreeElement {
        property string display: VantoraLinguist.event
        property int status: VantoraSetupTree.Main
        property url icon: VantoraImage.tree_side_event
        TreeElement { property string display: VantoraLinguist.eventRules; property int status: VantoraSetupTree.Sub }
    }
    TreeElement {
        property string display: VantoraLinguist.log
        property int status: VantoraSetupTree.Main
        property url icon: VantoraImage.tree_side_log
        TreeElement { property string display: VantoraLinguist.eventLog; property int status: VantoraSetupTree.Sub }
        TreeElement { property string display: VantoraLinguist.systemLog; property int status: VantoraSetupTree.Sub }
        TreeElement { property string display: VantoraLinguist.auditLog; property int status: VantoraSetupTree.Sub }
    }
    TreeElement {
        property string display: VantoraLinguist.system
        property int status: VantoraSetupTree.Main
        property url icon: VantoraImage.tree_side_system
        TreeElement { property string display: VantoraLinguist.localSettings; property int status: VantoraSetupTree.Sub }
        TreeElement { property string display: VantoraLinguist.maintenance; property int status: VantoraSetupTree.Sub }
    }
}
