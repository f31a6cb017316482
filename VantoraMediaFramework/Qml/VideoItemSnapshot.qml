import QtQuick 2.15

// Renders the picture area of a VideoOutput at the size of the source region it shows: the
// bars that a kept aspect ratio leaves in a differently shaped tile stay out of the image.
// The frames a tile gets are scaled to the tile, so a tile passes its video's own resolution
// as `videoSize`; without one the frames' size is taken.
Item {
    id: snapshot

    width: 1
    height: 1
    z: -1

    property var pending: []

    function capture(output, rotation, done, videoSize) {
        var c = output.contentRect
        var src = videoSize && videoSize.width > 0 && videoSize.height > 0 ? Qt.rect(0, 0, videoSize.width, videoSize.height)
                                                                            : output.sourceRect
        var turned = rotation === 90 || rotation === 270
        var w = Math.round(turned ? src.height : src.width)
        var h = Math.round(turned ? src.width : src.height)
        if (c.width <= 0 || c.height <= 0) {
            c = Qt.rect(0, 0, output.width, output.height)
        }
        if (w <= 0 || h <= 0) {
            w = Math.max(1, Math.round(c.width))
            h = Math.max(1, Math.round(c.height))
        }
        var source = sourceComponent.createObject(snapshot, { sourceItem: output, sourceRect: c,
                                                              textureSize: Qt.size(w, h), width: w, height: h })
        var ok = source.grabToImage(function(result) {
            done(result.image)
            source.destroy()
        }, Qt.size(w, h))
        if (!ok) source.destroy()
    }

    Component {
        id: sourceComponent
        ShaderEffectSource { live: false; hideSource: false }
    }
}
