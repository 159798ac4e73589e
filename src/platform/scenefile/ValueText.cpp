/*
 * Turns one piece of text into a typed value by switching on the kind of the wanted field type and
 * handing the text to one small parser per kind. Each parser either sets the output and returns
 * true, or leaves it alone, writes a message that quotes the text and returns false. Object and
 * component references go to resolveReference, the only branch that uses the scene and the base
 * object. Nothing is kept between calls.
 */
#include "platform/scenefile/ValueText.h"

#include <charconv>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/core/References.h"
#include "platform/scenefile/ScenePaths.h"

namespace wm {

namespace {
// Returns false so that a parser can set the message and give up in a single return statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The whole text as a number of type T; a leading '+' is allowed.
template <class T> bool readNumber(std::string_view text, T& out) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // With its '+' removed, "+-5" would go on as "-5", so a second sign is refused here.
        if (text.starts_with('-')) return false;
    }
    return readNumberText(text, out);
}

bool parseBool(std::string_view text, Value& out, std::string& error) {
    if (text == "true") out = Value(true);
    else if (text == "false") out = Value(false);
    else return fail(error, "expected true or false, got " + quoted(text));
    return true;
}

// The value stored is the index that find gives for the name, not the name itself; a negative
// index means unknown, and the message then lists the valid names.
bool parseEnum(const EnumInfo& info, std::string_view text, Value& out, std::string& error) {
    int index = info.find(text);
    if (index >= 0) {
        out = Value(index);
        return true;
    }
    std::string valid;
    for (const auto& name : info.values) valid += (valid.empty() ? "" : ", ") + name;
    return fail(error, "unknown " + info.name + " value " + quoted(text) + " (valid: " + valid + ")");
}

bool parseInt(std::string_view text, Value& out, std::string& error) {
    int value = 0;
    if (readNumber(text, value)) {
        out = Value(value);
        return true;
    }
    // The int reading has already failed; this second reading as a double only chooses the
    // message. "3000000000" is whole but too large for a 32-bit int, while "2.5" differs from its
    // floor and gets the general message. Infinity equals its own floor, hence the isfinite test.
    double wide = 0;
    if (readNumber(text, wide) && std::isfinite(wide) && wide == std::floor(wide))
        return fail(error, quoted(text) + " is out of the range of a whole number");
    return fail(error, "expected a whole number, got " + quoted(text));
}

bool parseFloat(std::string_view text, Value& out, std::string& error) {
    float value = 0;
    // A text that reads as infinity or NaN is refused like one that is no number.
    if (readNumber(text, value) && std::isfinite(value)) {
        out = Value(value);
        return true;
    }
    return fail(error, "expected a number, got " + quoted(text));
}

bool parseHexColor(std::string_view text, Value& out, std::string& error) {
    // substr(1) on an empty view would throw, so an empty text keeps offset 0 and is refused by
    // the next test.
    std::string_view digits = text.substr(text.empty() ? 0 : 1);
    if (text.empty() || text.front() != '#' || (digits.size() != 6 && digits.size() != 8))
        return fail(error, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + quoted(text));
    // Alpha starts at 1, so six digits give an opaque colour: "#ff8000" becomes 1, 128/255 (about
    // 0.502), 0, 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        unsigned byte = 0;
        const char* first = digits.data() + 2 * i;
        auto [stop, ec] = std::from_chars(first, first + 2, byte, 16);
        // from_chars succeeds on "1g" after reading just the '1', so the stop position must also
        // show that both digits were used.
        if (ec != std::errc() || stop != first + 2)
            return fail(error, "colour " + quoted(text) + " holds a character that is not a hex digit");
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    out = Value(Color{channels[0], channels[1], channels[2], channels[3]});
    return true;
}

// A text; one that names a file must keep its field's rule, or an empty text names none.
bool parseText(FileNameRule rule, std::string_view text, Value& out, std::string& error) {
    if (!text.empty() && rule == FileNameRule::PlainName && !isPlainFileName(text))
        return fail(error, quoted(text) + " must be a plain file name (no '/', '\\' or '..')");
    if (!text.empty() && rule == FileNameRule::AssetPath && !isAssetPath(text))
        return fail(error,
                    quoted(text) + " must be a path inside the assets folder (no leading '/', no '..', no '\\')");
    out = Value(std::string(text));
    return true;
}
} // namespace

bool parseValueText(const Scene& scene, const FieldType& type, std::string_view text, const GameObject* base,
                    Value& out, std::string& error) {
    switch (type.kind) {
    case ValueKind::Bool: return parseBool(text, out, error);
    case ValueKind::Int:
        // An enum field has the kind Int too; only its enumInfo tells it from a plain whole
        // number.
        return type.enumInfo ? parseEnum(*type.enumInfo, text, out, error) : parseInt(text, out, error);
    case ValueKind::Float: return parseFloat(text, out, error);
    case ValueKind::Text: return parseText(type.fileName, text, out, error);
    case ValueKind::Color: return parseHexColor(text, out, error);
    case ValueKind::Object:
    case ValueKind::Component: return resolveReference(scene, type, text, base, out, error);
    case ValueKind::Vector: return fail(error, "expected a vector [x, y, z], got " + quoted(text));
    case ValueKind::Binding: return fail(error, "expected a binding {target, call, arg}, got " + quoted(text));
    case ValueKind::List: return fail(error, "expected a list [a, b, ...], got " + quoted(text));
    case ValueKind::None: break;
    }
    return fail(error, "a value of no kind cannot be given");
}

} // namespace wm
