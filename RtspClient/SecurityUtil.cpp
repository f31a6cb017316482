/*
 * Strips the dashes from a random UUID and hashes the remaining 32 hex digits, so a repeated token
 * is practically ruled out.
 */
#include "SecurityUtil.h"

#include "DigestAuth.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>

namespace Vantora::Rtsp {

std::string SecurityUtil::GetRandomStringMD5() {
    boost::uuids::random_generator generator;
    std::string text = boost::uuids::to_string(generator());
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return Library::md5Hex(text);
}

} // namespace Vantora::Rtsp
