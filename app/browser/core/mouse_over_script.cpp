#include "app/browser/core/mouse_over_script.h"

#include <initializer_list>

#include "app/browser/core/mouse_over_fragments_text.h"
#include "lexicon/utf8.h"

namespace browser {

namespace {

constexpr std::u16string_view kFragmentBreak = u"<!--break-->";
constexpr std::u16string_view kLineEnd = u"\r\n";

// The fragment's lines joined by CR LF, without a line break at either end.
std::u16string FragmentLines(std::u16string_view text) {
    while (!text.empty() && (text.front() == u'\r' || text.front() == u'\n')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n')) text.remove_suffix(1);
    std::u16string lines;
    for (char16_t unit : text) {
        if (unit == u'\r') continue;
        if (unit == u'\n') lines += u'\r';
        lines += unit;
    }
    return lines;
}

void AppendLines(std::u16string& script, std::initializer_list<std::u16string_view> lines) {
    for (std::u16string_view line : lines) {
        script += line;
        script += kLineEnd;
    }
}

}  // namespace

std::u16string PopupElementsHtml() {
    return u"<div id=\"tavelin_popup\" style=\"position: absolute; z-index:99999; border: 1px solid #004080; "
           u"background: #F0F9FB; width: 200px; padding: 5px; text-align:left; text-indent: 0px; line-height: 20px; "
           u"font-size:1em; font-weight: normal; font-family: Arial,simsun,Microsoft YaHei,宋体,黑体,sans-serif; "
           u"display: none;\"></div>"
           u"<div id=\"tavelin_word\" style=\"display:none\"></div>"
           u"<div id=\"tavelin_on\" style=\"display:none\">1</div>";
}

std::u16string PopupStyleRule() { return u"#tavelin_popup{}"; }

ScriptFragments SplitFragments(std::u16string_view resource) {
    std::size_t at = resource.find(kFragmentBreak);
    if (at == std::u16string_view::npos) return {FragmentLines(resource), {}};
    return {FragmentLines(resource.substr(0, at)), FragmentLines(resource.substr(at + kFragmentBreak.size()))};
}

std::u16string DictionaryScript() {
    const ScriptFragments fragments = SplitFragments(*lexicon::utf8ToUtf16(kMouseOverFragments));
    std::u16string script;
    AppendLines(script, {
        u"var tavelin_at = null;",
        u"var tavelin_asked = 0;",
        u"var tavelin_timer = null;",
        u"var tavelin_next = null;",
        u"function tavelin_fm(event) {",
        u"var on = document.getElementById('tavelin_on');",
        u"if (!on || on.textContent != '1') return;",
        u"if (!document.caretRangeFromPoint) return;",
        u"var x = event.clientX;",
        u"var y = event.clientY;",
        u"var obj = document.getElementById('tavelin_popup');",
        u"var wrd = document.getElementById('tavelin_word');",
        u"if (!obj || !wrd) return;",
        fragments.insidePopup,
        u"var hit = tavelin_hit(x, y, obj);",
        u"if (!hit) { tavelin_hide(obj, wrd); return; }",
        u"var b = hit.node.data.charAt(hit.offset);",
        u"if (b == wrd.textContent) return;",
        u"tavelin_look(hit, obj, wrd, tavelin_context(hit, obj, -1), tavelin_context(hit, obj, 1));",
        u"}",
        // The lookup of the character at hit with the characters around it that take part.
        u"function tavelin_look(hit, obj, wrd, before, after) {",
        u"var b = hit.node.data.charAt(hit.offset);",
        u"wrd.textContent = b;",
        u"hit.before = before;",
        u"hit.after = after;",
        u"hit.first = hit;",
        u"hit.last = hit;",
        u"tavelin_at = hit;",
        u"var a = before.map(function(c) { return c.ch; }).reverse().join('');",
        u"var c = after.map(function(c) { return c.ch; }).join('');",
        u"tavelin_ask('app:lookup?' + tavelin_part(a) + '__' + tavelin_part(b) + '__' + tavelin_part(c));",
        u"}",
        u"function tavelin_hide(obj, wrd) {",
        u"obj.style.display = 'none';",
        u"wrd.textContent = '';",
        u"tavelin_unmark();",
        u"clearTimeout(tavelin_timer);",
        u"tavelin_timer = null;",
        u"tavelin_next = null;",
        u"}",
        // The engine drops a page's navigations beyond 200 in ten seconds; lookups
        // go at most every 60 ms, a pointer passing faster asks for where it stops.
        u"function tavelin_ask(address) {",
        u"tavelin_next = address;",
        u"if (tavelin_timer) return;",
        u"var wait = tavelin_asked + 60 - Date.now();",
        u"if (wait > 0) { tavelin_timer = setTimeout(tavelin_go, wait); return; }",
        u"tavelin_go();",
        u"}",
        u"function tavelin_go() {",
        u"tavelin_timer = null;",
        u"tavelin_asked = Date.now();",
        u"var address = tavelin_next;",
        u"tavelin_next = null;",
        u"if (address) window.location.assign(address);",
        u"}",
        // The character whose box holds the pointer, on either side of the caret position there.
        u"function tavelin_hit(x, y, obj) {",
        u"var caret = document.caretRangeFromPoint(x, y);",
        u"if (!caret || caret.startContainer.nodeType != 3 || obj.contains(caret.startContainer)) return null;",
        u"var node = caret.startContainer;",
        u"for (var i = caret.startOffset; i >= caret.startOffset - 1; --i) {",
        u"if (i < 0 || i >= node.data.length) continue;",
        u"var one = document.createRange();",
        u"one.setStart(node, i);",
        u"one.setEnd(node, i + 1);",
        u"var box = one.getBoundingClientRect();",
        u"if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return {node: node, offset: i};",
        u"}",
        u"return null;",
        u"}",
        // Up to ten characters of the text before (step -1) or after (step 1) the
        // hovered one, nearest first, each with its place; within its block and up to
        // a line break; runs of white space count once.
        u"function tavelin_context(hit, obj, step) {",
        u"var block = tavelin_block(hit.node);",
        u"var walker = tavelin_walker(obj, true);",
        u"walker.currentNode = hit.node;",
        u"var chars = [];",
        u"for (var node = hit.node, i = hit.offset + step; chars.length < 10;) {",
        u"if (i < 0 || i >= node.data.length) {",
        u"var n = step < 0 ? walker.previousNode() : walker.nextNode();",
        u"if (!n || n.nodeType != 3 || tavelin_block(n) != block) break;",
        u"node = n;",
        u"i = step < 0 ? n.data.length - 1 : 0;",
        u"continue;",
        u"}",
        u"var ch = node.data.charAt(i);",
        u"if (/\\s/.test(ch)) ch = ' ';",
        u"var last = chars.length ? chars[chars.length - 1].ch : '';",
        u"if (ch != ' ' || last != ' ') chars.push({node: node, offset: i, ch: ch});",
        u"i += step;",
        u"}",
        u"return chars;",
        u"}",
        // The page's own text nodes (and line breaks, when asked), without the program's elements.
        u"function tavelin_walker(obj, breaks) {",
        u"return document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT, "
        u"function(n) {",
        u"if (n.nodeType == 3) return NodeFilter.FILTER_ACCEPT;",
        u"var name = n.nodeName.toUpperCase();",
        u"if (n == obj || n.id == 'tavelin_word' || n.id == 'tavelin_on' || n.id == 'tavelin_mark' || "
        u"/^(SCRIPT|STYLE|NOSCRIPT|TEMPLATE|TEXTAREA|SELECT)$/.test(name)) return NodeFilter.FILTER_REJECT;",
        u"return breaks && name == 'BR' ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP;",
        u"});",
        u"}",
        // The nearest ancestor that is not laid out inline; none for hidden text.
        u"function tavelin_block(node) {",
        u"for (var e = node.parentElement; e; e = e.parentElement) {",
        u"var display = window.getComputedStyle(e).display;",
        u"if (display == 'none') return null;",
        u"if (display.indexOf('inline') != 0 && display != 'contents') return e;",
        u"}",
        u"return null;",
        u"}",
        // Underscores would be taken for the separator, lone surrogates cannot be encoded.
        u"function tavelin_part(text) {",
        u"return encodeURIComponent(text.replace(/[_\\uD800-\\uDFFF]/g, ' '));",
        u"}",
        // Where the pop-up's top and left count from: the body when it is positioned, else the page.
        u"function tavelin_origin() {",
        u"var body = document.body;",
        u"if (window.getComputedStyle(body).position == 'static') return {left: 0, top: 0};",
        u"var r = body.getBoundingClientRect();",
        u"return {left: r.left + window.pageXOffset + body.clientLeft, top: r.top + window.pageYOffset + body.clientTop};",
        u"}",
        // Called by the program once it has filled the pop-up for the last lookup;
        // the word holds that many characters before and after the hovered one.
        u"function tavelin_sp(before, after) {",
        u"var obj = document.getElementById('tavelin_popup');",
        u"if (!obj) return;",
        u"var hit = tavelin_at;",
        u"if (obj.innerHTML == '' || !hit || !hit.node.isConnected || hit.offset >= hit.node.data.length) {",
        u"obj.style.display = 'none';",
        u"tavelin_unmark();",
        u"return;",
        u"}",
        u"hit.first = before > 0 && before <= hit.before.length ? hit.before[before - 1] : hit;",
        u"hit.last = after > 0 && after <= hit.after.length ? hit.after[after - 1] : hit;",
        u"var word = document.createRange();",
        u"word.setStart(hit.first.node, hit.first.offset);",
        u"word.setEnd(hit.last.node, hit.last.offset + 1);",
        u"tavelin_mark(word.getClientRects());",
        u"obj.style.display = 'block';",
        u"var box = tavelin_box(hit);",
        fragments.placePopup,
        u"}",
        u"function tavelin_box(hit) {",
        u"var r = document.createRange();",
        u"r.setStart(hit.node, hit.offset);",
        u"r.setEnd(hit.node, hit.offset + 1);",
        u"return r.getBoundingClientRect();",
        u"}",
        // A box over each line's part of the word, above the page's content and
        // out of the pointer's way, so that the characters below it stay hoverable.
        u"function tavelin_mark(rects) {",
        u"tavelin_unmark();",
        u"var mark = document.createElement('div');",
        u"mark.id = 'tavelin_mark';",
        u"mark.style.cssText = 'position: absolute; left: 0; top: 0; width: 0; height: 0; margin: 0; padding: 0; "
        u"border: 0; pointer-events: none; z-index: 99998;';",
        u"var origin = tavelin_origin();",
        u"var sx = window.pageXOffset - origin.left;",
        u"var sy = window.pageYOffset - origin.top;",
        u"for (var i = 0; i < rects.length; ++i) {",
        u"var r = rects[i];",
        u"if (!r.width || !r.height) continue;",
        u"var box = document.createElement('div');",
        u"box.style.cssText = 'position: absolute; margin: 0; padding: 0; border: 0; pointer-events: none; "
        u"border-radius: 2px; background: rgba(255, 204, 0, 0.4); box-shadow: 0 0 0 1px rgba(230, 140, 0, 0.9);';",
        u"box.style.left = (r.left + sx) + 'px';",
        u"box.style.top = (r.top + sy) + 'px';",
        u"box.style.width = r.width + 'px';",
        u"box.style.height = r.height + 'px';",
        u"mark.appendChild(box);",
        u"}",
        u"document.body.appendChild(mark);",
        u"}",
        u"function tavelin_unmark() {",
        u"var mark = document.getElementById('tavelin_mark');",
        u"if (mark) mark.parentNode.removeChild(mark);",
        u"}",
        // The key's step to the next (dir 1) or previous (dir -1) Chinese character
        // after the word shown, or to the first one in view: the word that starts
        // (ends) there is looked up. Gives the character, empty when there is none.
        u"function tavelin_step(dir) {",
        u"var on = document.getElementById('tavelin_on');",
        u"var obj = document.getElementById('tavelin_popup');",
        u"var wrd = document.getElementById('tavelin_word');",
        u"if (!on || on.textContent != '1' || !obj || !wrd) return '';",
        u"var at = tavelin_at && tavelin_at.node.isConnected ? (dir > 0 ? tavelin_at.last : tavelin_at.first) : null;",
        u"var hit = tavelin_seek(at && at.node.isConnected ? at : null, dir, obj);",
        u"if (!hit) return '';",
        u"var box = tavelin_box(hit);",
        u"var d = document.scrollingElement || document.documentElement;",
        u"if (box.top < 0 || box.bottom > d.clientHeight) window.scrollBy(0, box.top - d.clientHeight / 3);",
        u"tavelin_look(hit, obj, wrd, dir > 0 ? [] : tavelin_context(hit, obj, -1), dir > 0 ? tavelin_context(hit, obj, 1) : []);",
        u"return hit.node.data.charAt(hit.offset);",
        u"}",
        u"function tavelin_seek(at, dir, obj) {",
        u"var walker = tavelin_walker(obj, false);",
        u"var forward = dir > 0 || !at;",
        u"if (at) walker.currentNode = at.node;",
        u"var node = at ? at.node : walker.nextNode();",
        u"var i = at ? at.offset + dir : 0;",
        u"var view = document.createRange();",
        u"for (; node; node = forward ? walker.nextNode() : walker.previousNode(), i = node && !forward ? node.data.length - 1 : 0) {",
        u"if (!tavelin_block(node)) continue;",
        u"if (!at) {",
        u"view.selectNodeContents(node);",
        u"if (view.getBoundingClientRect().bottom <= 0) continue;",
        u"}",
        u"for (; i >= 0 && i < node.data.length; i += forward ? 1 : -1) {",
        u"if (!/[\\u3400-\\u9FFF\\uF900-\\uFAFF]/.test(node.data.charAt(i))) continue;",
        u"var hit = {node: node, offset: i};",
        u"if (at || tavelin_box(hit).bottom > 0) return hit;",
        u"}",
        u"}",
        u"return null;",
        u"}",
        // On the document rather than the body: a short body ends above the blank
        // part of the view, where the pointer must still reach the handler to hide the pop-up.
        u"function tavelin_ae() {",
        u"document.addEventListener('mousemove', tavelin_fm, true);",
        u"}",
    });
    return script;
}

}  // namespace browser
