/*
 * Builds JavaScript source text for the program to run in a page. InjectionCall comes first and
 * puts in the elements and the script, AttachCall reports whether that script ran, and
 * DefineAndAttachCall brings the script along itself. The remaining calls test for their elements
 * and functions before using them, so on a page without them they return a plain result instead of
 * throwing.
 */
#include "app/browser/core/visited_page_calls.h"

#include "app/study/html/html_escape.h"

namespace browser {

using study::JsStringLiteral;

namespace {

// The number goes into the call bare, without quotes. Decimal digits are ASCII, so widening each
// char keeps the digit.
std::u16string Number(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// Just the sign counts: -5 gives "-1", while 0 and 3 give "1".
std::u16string StepCall(int direction) {
    return u"typeof tavelin_step == 'function' ? tavelin_step(" + std::u16string(direction < 0 ? u"-1" : u"1") +
           u") : ''";
}

// The search for an existing pop-up comes first, so a second run on the same page inserts nothing
// twice. A page that refuses the elements returns before the style and script are added. The
// script is made with createElement because script tags inside inserted HTML are not run.
std::u16string InjectionCall(std::u16string_view elements, std::u16string_view styleRule, std::u16string_view script) {
    return u"(function(elements, rule, script) {\r\n"
           u"var popup = document.getElementById('tavelin_popup');\r\n"
           u"if (popup) {\r\n"
           u"popup.innerHTML = '';\r\n"
           u"var on = document.getElementById('tavelin_on');\r\n"
           u"return {state: 'present', on: !!on && on.textContent == '1', messages: []};\r\n"
           u"}\r\n"
           u"var body = document.getElementsByTagName('body')[0];\r\n"
           u"if (!body) return {state: 'failed', messages: ['IDispatch not found!']};\r\n"
           u"try { body.insertAdjacentHTML('afterbegin', elements); }\r\n"
           u"catch (e) { return {state: 'failed', messages: ['insertAdjacentHTML failed!', elements]}; }\r\n"
           u"body.style.height = 'auto';\r\n"
           u"var style = document.createElement('style');\r\n"
           u"style.type = 'text/css';\r\n"
           u"style.appendChild(document.createTextNode(rule));\r\n"
           u"(document.head || body).appendChild(style);\r\n"
           u"var code = document.createElement('script');\r\n"
           u"code.type = 'text/javascript';\r\n"
           u"code.defer = true;\r\n"
           u"code.text = script;\r\n"
           u"body.appendChild(code);\r\n"
           u"return {state: 'inserted', messages: []};\r\n"
           u"})(" +
           JsStringLiteral(elements) + u", " + JsStringLiteral(styleRule) + u", " + JsStringLiteral(script) + u")";
}

// The comma expression drops what tavelin_ae returns and gives 'called' in its place.
std::u16string AttachCall() { return u"typeof tavelin_ae == 'function' ? (tavelin_ae(), 'called') : 'missing'"; }

// The script stands at the top level, not inside a function, so that the functions it declares
// become globals which later calls can find. The line break keeps a comment on its last line from
// swallowing the call.
std::u16string DefineAndAttachCall(std::u16string_view script) {
    return std::u16string(script) + u"\r\ntavelin_ae();\r\n'called'";
}

// A value of "1" is what InjectionCall later reports as on.
std::u16string SwitchCall(std::u16string_view value) {
    return u"(function(value) {\r\n"
           u"var on = document.getElementById('tavelin_on');\r\n"
           u"if (!on) return false;\r\n"
           u"on.innerHTML = value;\r\n"
           u"return true;\r\n"
           u"})(" +
           JsStringLiteral(value) + u")";
}

// With the word's text cleared, a late LookupAnswerCall for the old character no longer matches
// and cannot open the pop-up again.
std::u16string HidePopupCall() {
    return u"(function() {\r\n"
           u"var obj = document.getElementById('tavelin_popup');\r\n"
           u"var wrd = document.getElementById('tavelin_word');\r\n"
           u"if (obj) obj.style.display = 'none';\r\n"
           u"if (wrd) wrd.textContent = '';\r\n"
           u"if (typeof tavelin_unmark == 'function') tavelin_unmark();\r\n"
           u"return true;\r\n"
           u"})()";
}

// If 中 was asked for and the pointer has since moved to 文, the answer for 中 is dropped with an
// empty list. The html is written before tavelin_sp runs, so that it works on the new content.
std::u16string LookupAnswerCall(std::u16string_view character, std::u16string_view html, std::size_t before,
                                std::size_t after) {
    return u"(function(character, html, before, after) {\r\n"
           u"var obj = document.getElementById('tavelin_popup');\r\n"
           u"var wrd = document.getElementById('tavelin_word');\r\n"
           u"if (!obj || !wrd || wrd.textContent != character) return [];\r\n"
           u"try { obj.innerHTML = html; } catch (e) { return ['put_innerHTML failed!', html]; }\r\n"
           u"if (typeof tavelin_sp == 'function') tavelin_sp(before, after);\r\n"
           u"return [];\r\n"
           u"})(" +
           JsStringLiteral(character) + u", " + JsStringLiteral(html) + u", " + Number(before) + u", " + Number(after) +
           u")";
}

}  // namespace browser
