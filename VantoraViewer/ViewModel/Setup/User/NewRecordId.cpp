#include "NewRecordId.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

QString NewRecordId() {
    static thread_local boost::uuids::random_generator generator;
    return QString::fromStdString(boost::uuids::to_string(generator()));
}
