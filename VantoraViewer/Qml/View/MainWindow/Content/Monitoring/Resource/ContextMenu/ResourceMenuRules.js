.pragma library

// Which entry each row kind's menu shows, from the values taken when it opens: `admin` and
// `playback` (the login user's rights), `resourceTree` (opened there, not in the layout
// tree), `own` and `locked` (a layout), `camerasOnly` (a selection without web pages).
var expand = ["expandAll", "collapseAll"]

function always() { return true }
function admin(c) { return c.admin }
function resourceAdmin(c) { return c.resourceTree && c.admin }
function own(c) { return c.own }

var rules = {
    "root": { addGroup: always, addDevice: always, addWebpage: always, registerSeparator: always,
              autoRegister: always, ddnsAndP2pRegister: always, expandSeparator: always,
              expandAll: always, collapseAll: always },
    "group": { open: always, openInNewWindow: always, edit: admin, remove: admin, addGroup: admin,
               expandAll: always, collapseAll: always },
    "camera": { open: always, openInNewWindow: always, edit: admin, remove: admin, settings: admin,
                moveTo: resourceAdmin, ungroup: resourceAdmin, eventSearch: function(c) { return c.playback },
                nvrSettings: admin, eventLog: admin, expandAll: always, collapseAll: always },
    "webpage": { open: always, openInNewWindow: always, edit: admin, remove: admin, settings: admin,
                 moveTo: resourceAdmin, ungroup: resourceAdmin, expandAll: always, collapseAll: always },
    "localFileRoot": { expandAll: always, collapseAll: always },
    "localFile": { open: always, openInNewWindow: always, remove: function(c) { return !c.resourceTree },
                   openFolder: always, expandAll: always, collapseAll: always },
    "layoutRoot": { newLayout: always, expandAll: always, collapseAll: always },
    "layout": { open: always, openInNewWindow: always, edit: own, remove: own, saveLayout: own,
                saveLayoutAs: always, lock: function(c) { return c.own && !c.locked },
                unlock: function(c) { return c.own && c.locked }, expandAll: always, collapseAll: always },
    "sequenceRoot": { newSequence: always },
    "sequence": { open: always, openInNewWindow: always, edit: always, remove: always, settings: always,
                  deleteText: always },
    "multiItem": { open: always, openInNewWindow: always,
                   remove: function(c) { return !c.resourceTree || c.admin },
                   expandAll: always, collapseAll: always },
    "multiChannel": { open: always, openInNewWindow: always,
                      remove: function(c) { return !c.resourceTree || c.admin },
                      settings: function(c) { return c.admin && c.camerasOnly },
                      moveTo: resourceAdmin, ungroup: resourceAdmin, newGroupWithSelection: resourceAdmin,
                      expandAll: always, collapseAll: always },
    "expand": { expandAll: always, collapseAll: always }
}

function shown(kind, name, context) {
    var table = rules[kind]
    return !!table && !!table[name] && !!context && !!table[name](context)
}

// The icon buttons heading the item menus, in their order.
var buttons = ["open", "openInNewWindow", "edit", "remove", "settings"]
