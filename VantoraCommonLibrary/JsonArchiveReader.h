#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Vantora::Library {

// Reads a JSON text into plain records field by field: EnterObject, SelectMember(name),
// a Read* of the field, ... LeaveObject. The first mismatch (missing member, wrong kind,
// unbalanced enter/leave) latches the error flag, after which every call does nothing and
// the outputs keep what they held. A JSON null reads as "", false or 0.
class JsonArchiveReader {
public:
    explicit JsonArchiveReader(const char* text);
    ~JsonArchiveReader();
    JsonArchiveReader(const JsonArchiveReader&) = delete;
    JsonArchiveReader& operator=(const JsonArchiveReader&) = delete;

    JsonArchiveReader& EnterObject();
    JsonArchiveReader& SelectMember(const char* name);
    JsonArchiveReader& LeaveObject();
    // Writes the element count to *size when size is given.
    JsonArchiveReader& EnterArray(std::size_t* size = nullptr);
    JsonArchiveReader& LeaveArray();
    JsonArchiveReader& Advance();

    JsonArchiveReader& ReadString(std::string& value);
    JsonArchiveReader& ReadBool(bool& value);
    JsonArchiveReader& ReadInt(std::int32_t& value);
    JsonArchiveReader& ReadInt64(std::int64_t& value);
    // A non-negative integer that fits 32 bits; a negative or larger one is a mismatch.
    JsonArchiveReader& ReadUint32(std::uint32_t& value);

    bool HasError() const { return m_error; }

private:
    enum State : std::int32_t { NotEntered = 0, Entered = 1, Closed = 2 };
    struct StackItem {
        const rapidjson::Value* value;
        std::int32_t state;
        std::uint32_t index;
    };

    // The current item, or null (and the error flag set) when there is none to work on.
    StackItem* current();
    // One scalar read: the value when `is` holds, `nullValue` for null, else the error flag.
    template <typename T, typename Is, typename Get>
    JsonArchiveReader& readScalar(T& value, Is is, Get get, const T& nullValue);

    std::unique_ptr<rapidjson::Document> m_document;
    std::unique_ptr<std::deque<StackItem>> m_stack;
    bool m_error = false;
};

} // namespace Vantora::Library
