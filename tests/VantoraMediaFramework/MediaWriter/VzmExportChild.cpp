// An export in a process of its own, for the test that kills it mid-export: a .vzm writer fed
// the endless test stream, ten frames at a time whenever it has taken the previous ones.
//   vzm-export-child <folder> <file name> [password]
#include "VzmTestSupport.h"

#include "MediaSourceFrameQueue.h"
#include "MediaWriter/VzmFileWriter.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

using namespace Vantora::Media;
using namespace Vantora::Test::Vzm;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        return 2;
    }
    auto queue = std::make_shared<MediaSourceFrameQueue>();
    VzmFileWriter writer(queue, nullptr);
    VzmInitalizeParameter parameter;
    parameter.channelName = QStringLiteral("Gate 3");
    if (argc > 3) {
        parameter.usePassword = true;
        parameter.password = QString::fromUtf8(argv[3]);
    }
    writer.SetInitializeParameter(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), parameter);
    int next = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        if (queue->size() > 0) {
            return;
        }
        for (int i = 0; i < 10; ++i) {
            writer.PushMediaSourceFrame(MakeFrame(EndlessStreamFrame(next++)));
        }
    });
    feed.start(1);
    return QCoreApplication::exec();
}
