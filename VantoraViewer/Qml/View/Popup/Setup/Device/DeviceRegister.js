.pragma library

// The pages' small rules, kept apart so that Qt Quick Test can run them alone.

// The gateway a start address suggests: its first three numbers and ".1"; a missing number
// leaves that number out (192.168.255.50 gives 192.168.255.1).
function calculateGateway(ip) {
    var parts = String(ip).split(".")
    var result = ""
    if (parts.length > 0 && parts[0] !== "")
        result += parts[0] + "."
    if (parts.length > 1 && parts[1] !== "")
        result += parts[1] + "."
    if (parts.length > 2 && parts[2] !== "")
        result += parts[2] + ".1"
    return result
}

// The colour of a status cell, chosen from the untranslated text so translations keep it.
function statusColor(status) {
    if (status === "IpConflict")
        return "#FF0000"
    if (status === "InitDevicePassword")
        return "#F59100"
    return "#C4C4C4"
}

// The warning line under the automatic table; the two sentences come translated with their %1.
function warningLine(needPasswordCount, conflictIpCount, needPasswordText, conflictText) {
    var line = ""
    if (needPasswordCount > 0)
        line = needPasswordText.arg(needPasswordCount)
    if (conflictIpCount > 0)
        line += (line.length > 0 ? " " : "") + conflictText.arg(conflictIpCount)
    return line
}
