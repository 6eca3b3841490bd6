#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>

// The one way the program reaches the host: a static method found by class
// path, method name and signature, called with plain values. A missing class
// or method is logged and answered with the result's default (false, 0, 0.0,
// ""); nothing is cached, so every call looks the method up again.
class HostStaticCall {
public:
    // Type codes of the signature notation.
    static constexpr const char* kText = "Ljava/lang/String;";
    static constexpr const char* kInt = "I";
    static constexpr const char* kBool = "Z";
    static constexpr const char* kFloat = "F";
    static constexpr const char* kVoid = "V";

    enum class Result { Void, Bool, Int, Float, Text };

    // One argument. A text is borrowed for the call only; null counts as "".
    class Arg {
    public:
        enum class Kind { Text, Int, Bool };
        Arg(const char* text) : kind_(Kind::Text), text_(text) {}
        Arg(const std::string& text) : kind_(Kind::Text), text_(text.c_str()) {}
        Arg(std::nullptr_t) : kind_(Kind::Text) {}
        Arg(int value) : kind_(Kind::Int), int_(value) {}
        Arg(bool value) : kind_(Kind::Bool), bool_(value) {}

        Kind kind() const { return kind_; }
        const char* text() const { return text_; }
        int intValue() const { return int_; }
        bool boolValue() const { return bool_; }
        const char* code() const;

    private:
        Kind kind_;
        const char* text_ = nullptr;
        int int_ = 0;
        bool bool_ = false;
    };

    // "(" + the argument codes in order + ")" + the result code.
    static std::string signature(std::initializer_list<Arg> args, Result result);

    static void callVoid(const char* classPath, const char* method, std::initializer_list<Arg> args = {});
    // True only when the host answers exactly 1.
    static bool callBool(const char* classPath, const char* method, std::initializer_list<Arg> args = {});
    static int callInt(const char* classPath, const char* method, std::initializer_list<Arg> args = {});
    static float callFloat(const char* classPath, const char* method, std::initializer_list<Arg> args = {});
    // A null host string gives "".
    static std::string callText(const char* classPath, const char* method,
                                std::initializer_list<Arg> args = {});
};
