#include "core/identity/IdFile.h"

#include "core/files/RegularFile.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

#include <cjson/cJSON.h>

#include <memory>

namespace kuvot {

namespace {

struct TreeDeleter {
    void operator()(cJSON* tree) const { cJSON_Delete(tree); }
};
using Tree = std::unique_ptr<cJSON, TreeDeleter>;

// Keys match exactly. cJSON_HasObjectItem would not do as the presence test:
// it ignores case, so "tk" would count as a "TK" that the exact lookup then
// cannot find.
const cJSON* Item(const cJSON* object, const char* key)
{
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

// cJSON's integer value drops the fraction and saturates at the int range
// (1e300 gives INT_MAX, never an undefined conversion); true would give 1
// there, but only numbers count.
int IntegerValue(const cJSON* item)
{
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

std::string Text(const cJSON* item)
{
    const char* text = cJSON_GetStringValue(item);
    return text ? ValidUtf8(text) : std::string{};
}

enum class TextLookup { Found, NotJson, NoIdList, NotFound };

TextLookup LookupIn(const std::string& json, int id, std::string& date, std::string& type, int& tk,
                    std::string& legend)
{
    // Decoded as a whole before parsing, so that escapes (pure ASCII) and
    // the file's own bytes end up in one encoding.
    const bool utf8 = ValidUtf8(json) == json;
    const std::string decoded = utf8 ? std::string{} : Windows1252ToUtf8(json);
    const std::string& text = utf8 ? json : decoded;
    // cJSON refuses nesting deeper than its limit, so a deeply nested file
    // gives no tree rather than a stack overflow.
    const Tree tree(cJSON_Parse(text.c_str()));
    if (!tree)
        return TextLookup::NotJson;

    TextLookup result = TextLookup::NoIdList;
    const cJSON* ids = Item(tree.get(), "IDS");
    if (cJSON_IsArray(ids)) {
        result = TextLookup::NotFound;
        // Walk the element list once; fetching element i by index would
        // start from the head each time and make a long list quadratic.
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, ids)
        {
            const cJSON* entryId = Item(entry, "ID");
            if (!entryId || IntegerValue(entryId) != id)
                continue;
            if (const cJSON* item = Item(entry, "TYP"))
                type = Text(item);
            if (const cJSON* item = Item(entry, "TK"))
                tk = IntegerValue(item);
            if (const cJSON* item = Item(entry, "LEGENDE"))
                legend = Text(item);
            result = TextLookup::Found;
            break;
        }
    }
    if (const cJSON* item = Item(tree.get(), "DATE"))
        date = Text(item);
    return result;
}

} // namespace

int IdFileLookup(const std::filesystem::path& path, int id, std::string& date, std::string& type, int& tk,
                 std::string& legend, bool* oversized, QString* problem)
{
    const QString name = QString::fromStdU16String(path.u16string());
    // Only a regular file, within the bound: a FIFO would block the open, a
    // device never ends.
    const FileRead read = ReadRegularFile(name, kIdFileMaxBytes);
    if (oversized)
        *oversized = read.tooLarge;
    QString why;
    TextLookup result = TextLookup::NotJson;
    if (!read.bytes)
        why = UnreadableFileLine(name, read.reason);
    else if (result = LookupIn(*read.bytes, id, date, type, tk, legend); result == TextLookup::NotJson)
        why = Fill(T("Die ID-Datei \"%s\" ist keine gültige JSON-Datei."), {name});
    else if (result == TextLookup::NoIdList)
        why = Fill(T("Die ID-Datei \"%s\" enthält keine Liste \"IDS\"."), {name});
    if (problem)
        *problem = why;
    return result == TextLookup::Found ? 0 : -1;
}

int IdTextLookup(const std::string& json, int id, std::string& date, std::string& type, int& tk,
                 std::string& legend)
{
    return LookupIn(json, id, date, type, tk, legend) == TextLookup::Found ? 0 : -1;
}

std::string IdEntryCaption(const std::string& type, const std::string& legend, int tk, const std::string& date)
{
    if (tk == kNoTk)
        return type + ", " + legend + ", " + date;
    return type + ", " + legend + ", TK=" + std::to_string(tk) + ", " + date;
}

std::string ValidUtf8(std::string_view bytes)
{
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += bytes[i++];
            continue;
        }
        // Length and the allowed range of the second byte, which excludes
        // overlong forms, surrogates and code points above U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F;
        }
        // One replacement for each maximal ill-formed part; the byte that
        // broke the sequence starts the next one.
        std::size_t taken = 1;
        while (length != 0 && taken < length && i + taken < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[i + taken]);
            if (next < low || next > high)
                break;
            low = 0x80;
            high = 0xBF;
            ++taken;
        }
        if (length != 0 && taken == length)
            text.append(bytes.substr(i, length));
        else
            text += kReplacement;
        i += taken;
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    // 0x80-0x9F; 0 marks the five the code page leaves undefined.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char16_t code = byte;
        if (byte >= 0x80 && byte <= 0x9F)
            code = kHigh[byte - 0x80] != 0 ? kHigh[byte - 0x80] : char16_t{0xFFFD};
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

} // namespace kuvot
