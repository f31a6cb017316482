#include "JsonArchiveReader.h"

#include "BoundedJson.h"
#include "Logging.h"

namespace Vantora::Library {

JsonArchiveReader::JsonArchiveReader(const char* text) : m_document(std::make_unique<rapidjson::Document>()) {
    if (text == nullptr) {
        m_error = true;
        return;
    }
    // Texts come from the network and from stored columns: bounded in size and depth, and
    // parsed iteratively, which accepts the same texts as the default parse.
    const std::string_view view(text);
    const JsonBound bound = CheckJsonBounds(view);
    if (bound != JsonBound::Fits) {
        VLOG_WARN("JsonArchiveReader", "json refused: {} ({} bytes)",
                  bound == JsonBound::TooLarge ? "too large" : "nested too deep", view.size());
        m_error = true;
        return;
    }
    m_document->Parse<rapidjson::kParseIterativeFlag>(text);
    if (m_document->HasParseError()) {
        m_error = true;
        return;
    }
    m_stack = std::make_unique<std::deque<StackItem>>();
    m_stack->push_back({m_document.get(), NotEntered, 0});
}

JsonArchiveReader::~JsonArchiveReader() = default;

JsonArchiveReader::StackItem* JsonArchiveReader::current() {
    if (m_error) {
        return nullptr;
    }
    if (!m_stack || m_stack->empty()) {
        m_error = true;
        return nullptr;
    }
    return &m_stack->back();
}

JsonArchiveReader& JsonArchiveReader::EnterObject() {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (!top->value->IsObject() || top->state != NotEntered) {
        m_error = true;
        return *this;
    }
    top->state = Entered;
    return *this;
}

JsonArchiveReader& JsonArchiveReader::SelectMember(const char* name) {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (name == nullptr || !top->value->IsObject() || top->state != Entered) {
        m_error = true;
        return *this;
    }
    const rapidjson::Value::StringRefType key(name);
    for (auto it = top->value->MemberBegin(); it != top->value->MemberEnd(); ++it) {
        const rapidjson::Value& memberName = it->name;
        if (memberName.GetStringLength() == key.length &&
            std::char_traits<char>::compare(memberName.GetString(), key.s, key.length) == 0) {
            m_stack->push_back({&it->value, NotEntered, 0});
            return *this;
        }
    }
    m_error = true;
    return *this;
}

JsonArchiveReader& JsonArchiveReader::LeaveObject() {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (!top->value->IsObject() || top->state != Entered) {
        m_error = true;
        return *this;
    }
    return Advance();
}

JsonArchiveReader& JsonArchiveReader::EnterArray(std::size_t* size) {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (!top->value->IsArray() || top->state != NotEntered) {
        m_error = true;
        return *this;
    }
    const rapidjson::SizeType count = top->value->Size();
    top->state = Entered;
    if (size != nullptr) {
        *size = count;
    }
    if (count == 0) {
        top->state = Closed;
    } else {
        const rapidjson::Value* first = &(*top->value)[0];
        m_stack->push_back({first, NotEntered, 0});
    }
    return *this;
}

JsonArchiveReader& JsonArchiveReader::LeaveArray() {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (!top->value->IsArray() || top->state != Closed) {
        m_error = true;
        return *this;
    }
    return Advance();
}

JsonArchiveReader& JsonArchiveReader::Advance() {
    if (current() == nullptr) {
        return *this;
    }
    m_stack->pop_back();
    if (m_stack->empty()) {
        return *this;
    }
    StackItem& parent = m_stack->back();
    if (!parent.value->IsArray()) {
        return *this;
    }
    if (parent.state != Entered) {
        m_error = true;
        return *this;
    }
    const rapidjson::SizeType count = parent.value->Size();
    if (parent.index + 1 < count) {
        ++parent.index;
        const rapidjson::Value* next = &(*parent.value)[parent.index];
        m_stack->push_back({next, NotEntered, 0});
    } else {
        parent.state = Closed;
    }
    return *this;
}

template <typename T, typename Is, typename Get>
JsonArchiveReader& JsonArchiveReader::readScalar(T& value, Is is, Get get, const T& nullValue) {
    StackItem* top = current();
    if (top == nullptr) {
        return *this;
    }
    if (is(*top->value)) {
        value = get(*top->value);
    } else if (top->value->IsNull()) {
        value = nullValue;
    } else {
        m_error = true;
        return *this;
    }
    return Advance();
}

JsonArchiveReader& JsonArchiveReader::ReadString(std::string& value) {
    // Up to the first NUL, as stored texts expect.
    return readScalar(value, [](const rapidjson::Value& v) { return v.IsString(); },
                      [](const rapidjson::Value& v) { return std::string(v.GetString()); }, std::string());
}

JsonArchiveReader& JsonArchiveReader::ReadBool(bool& value) {
    return readScalar(value, [](const rapidjson::Value& v) { return v.IsBool(); },
                      [](const rapidjson::Value& v) { return v.GetBool(); }, false);
}

JsonArchiveReader& JsonArchiveReader::ReadInt(std::int32_t& value) {
    return readScalar(value, [](const rapidjson::Value& v) { return v.IsInt(); },
                      [](const rapidjson::Value& v) { return std::int32_t(v.GetInt()); }, std::int32_t(0));
}

JsonArchiveReader& JsonArchiveReader::ReadInt64(std::int64_t& value) {
    return readScalar(value, [](const rapidjson::Value& v) { return v.IsInt64(); },
                      [](const rapidjson::Value& v) { return std::int64_t(v.GetInt64()); }, std::int64_t(0));
}

JsonArchiveReader& JsonArchiveReader::ReadUint32(std::uint32_t& value) {
    return readScalar(value, [](const rapidjson::Value& v) { return v.IsUint(); },
                      [](const rapidjson::Value& v) { return std::uint32_t(v.GetUint()); }, std::uint32_t(0));
}

} // namespace Vantora::Library
