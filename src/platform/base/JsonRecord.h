#pragma once

#include "platform/base/JsonCodec.h"
#include "platform/base/JsonError.h"
#include "platform/base/JsonText.h"

#include <string>
#include <string_view>

namespace Platform {

// Reads and writes whole documents whose root object is one record (see JsonCodec for how a record declares
// its fields and how each value is taken).
class JsonRecord {
public:
    // A new record from a document. Throws JsonError when the text is malformed or its root is no object.
    template <JsonRecordType Record> static Record Read(std::string_view text) {
        Record record{};
        ReadInto(text, record);
        return record;
    }

    // Sets the fields of an existing record whose members the document holds, and leaves the others as they
    // are, so that defaults survive a document that lacks them. Throws as Read; on failure nothing is changed.
    template <JsonRecordType Record> static void ReadInto(std::string_view text, Record& record) {
        auto root = JsonText::Parse(text);
        if (!root.AsObject()) throw JsonError("Malformed JSON: the document is not an object");
        JsonCodec<Record>::Read(root, record);
    }

    template <JsonRecordType Record>
    static std::string Write(const Record& record, JsonLayout layout = JsonLayout::Compact) {
        return JsonText::Write(JsonCodec<Record>::Write(record), layout);
    }
};

} // namespace Platform
